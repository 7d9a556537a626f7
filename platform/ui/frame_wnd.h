#pragma once
// The single-document frame: a top-level window with the menu bar of its
// resource, its accelerators, one view and an optional status bar. It routes
// commands and their enabling: view, document, frame, application.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmd_target.h"
#include "menu_resource.h"
#include "wnd.h"

class CDocument;
class CDocTemplate;
class CView;
class CStatusBar;
class FrameMenuBar;

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    std::function<std::unique_ptr<CView>()> m_newView;
};

class CFrameWnd : public CWnd, public CCmdTarget {
   public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window from resource `id` (menu, accelerators, icon,
    // caption from the template string), then OnCreate, then the layout.
    bool LoadFrame(unsigned id, CCreateContext* context);
    // The base creates the view of the context; -1 fails the creation.
    virtual int OnCreate(CCreateContext* context);

    CView* GetActiveView() const { return m_pView.get(); }
    CDocument* GetActiveDocument() const;
    CStatusBar* GetMessageBar() const;
    // Shows the text in pane 0 of the status bar, if there is one.
    void SetMessageText(const std::string& text);
    void SetIdleMessage() { SetMessageText(m_idleMessage); }

    // The route of a command (ui null) or of its enabling (ui given).
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    bool OnCommand(unsigned id) override;
    // Enabled: someone handles it and its enabling handler agrees.
    bool IsCommandEnabled(unsigned id);
    bool TranslateAccelerator(unsigned virtualKey, unsigned modifiers) override;

    void InitialUpdateFrame(CDocument* document, bool makeVisible);
    // The caption: the document's title and the program's title.
    void OnUpdateFrameTitle();
    void RecalcLayout();
    void OnPaint() override;
    void OnSize(int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;

    // The menu bar as built from the resource, for its tests.
    FrameMenuBar* MenuBar() const { return m_menuBar.get(); }
    // The height the menu bar takes at the top of the frame.
    int MenuBarHeight() const;
    CPoint ClientOriginOnScreen() const override;

   protected:
    // True when the menu bar and the shown child windows lie over all of `rect`.
    bool ChildrenCover(const CRect& rect) const;
    std::unique_ptr<CView> m_pView;
    std::unique_ptr<FrameMenuBar> m_menuBar;
    const std::vector<Accelerator>* m_pAccelerators = nullptr;
    std::string m_strTitle;
    std::string m_idleMessage = "Ready";
    unsigned m_nIDResource = 0;
};

CFrameWnd* AfxGetMainFrame();
