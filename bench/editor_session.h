#pragma once
// One of the two hotspot editors, run in the benchmark's process as its
// tests run it (offscreen, dialogs answered through the platform's seams),
// behind one interface: the two programs' headers name their commands alike
// with other numbers, so each is compiled on its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/view.h"
#include "suite/linkdialogs/link_dialogs.h"

class EditorSession {
   public:
    virtual ~EditorSession() = default;
    // The program started as its main() starts it, its data file opened.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    // The menu item as a user chooses it; false when it was disabled.
    bool Choose(unsigned id) {
        CFrameWnd* frame = AfxGetMainFrame();
        const bool chosen = frame && frame->MenuBar()->ChooseItem(id);
        PumpEvents();
        return chosen;
    }
    // A new hotspot drawn over the picture, ready to be saved.
    virtual bool MarkNewHotspot() = 0;
    // The hotspot loaded from the list changed as a user changes it.
    virtual bool ChangeLoadedHotspot() = 0;
};

struct EditorKind {
    const char* name;
    const char* linkFileName;
    unsigned recordSize;
    LinkDialogIds dialogs;
    unsigned saveHotspot;
    unsigned editHotspots;
    void (*registerResources)();
    // Record n of the picture as the editor saves it, made by the suite's
    // record code: a shape and a link text of its own for each n.
    std::vector<std::uint8_t> (*record)(const std::string& picture, std::uint32_t n);
    std::unique_ptr<EditorSession> (*session)();
};

const EditorKind& Quorlin2Kind();
const EditorKind& Quorlin4Kind();

// The program's app, frame, view and document, alive between Start and Stop.
template <class App>
class EditorSessionOf : public EditorSession {
   public:
    bool Start() override {
        m_app = std::make_unique<App>();
        if (!m_app->InitInstance()) return false;
        PumpEvents();
        return AfxGetMainFrame() && AfxGetMainFrame()->GetActiveView();
    }
    void Stop() override {
        if (m_app) m_app->ExitInstance();
        m_app.reset();
        PumpEvents();
    }
    ~EditorSessionOf() override { Stop(); }

   protected:
    CWnd* View() const { return AfxGetMainFrame()->GetActiveView(); }

   private:
    std::unique_ptr<App> m_app;
};
