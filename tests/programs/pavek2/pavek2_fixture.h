#pragma once
// Runs pavek2 as its start-up does, in a folder and with a profile of its
// own, and acts as the user: menus, keys, clicks, the file dialog.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/test_seams.h"
#include "programs/pavek2/hypertext_font.h"
#include "programs/pavek2/hypertext_layout.h"
#include "programs/pavek2/pavek2_app.h"
#include "tests/support/temp_folder.h"

namespace p2test {

struct Pavek2Test : testing::Test {
    static void SetUpTestSuite() { RegisterPavek2Resources(); }

    void SetUp() override {
        SetProfileFolder((folder.Path() / "profile").string());
        previousFileDialog =
            SetFileDialogPresenter([this](const FileDialogRequest& r) -> std::optional<std::string> {
                fileRequests.push_back(r);
                if (fileAnswers.empty()) return std::nullopt;
                std::string answer = fileAnswers.front();
                fileAnswers.pop_front();
                return answer;
            });
        previousRunner = SetModalDialogRunner([this](CDialog& d) -> int {
            dialogCaptions.push_back(d.GetWindowText());
            dialogTemplates.push_back(d.TemplateId());
            d.EndDialog(IDOK);
            return IDOK;
        });
    }

    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        SetModalDialogRunner(std::move(previousRunner));
        SetFileDialogPresenter(std::move(previousFileDialog));
    }

    void Start() {
        app = std::make_unique<CPavek2App>();
        ASSERT_TRUE(app->InitInstance());
        frame = AfxGetMainFrame();
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<CPavek2View*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        ASSERT_NE(doc, nullptr);
        PumpEvents();
    }

    // The menu item as a user chooses it; false when it was disabled.
    bool Choose(unsigned id) {
        bool chosen = frame->MenuBar()->ChooseItem(id);
        PumpEvents();
        return chosen;
    }
    bool Open(const std::string& name) {
        fileAnswers.push_back((folder.Path() / name).string());
        return Choose(ID_FILE_OPEN);
    }
    void Key(unsigned vk, unsigned modifiers) {
        SendKey(view, vk, modifiers);
        PumpEvents();
    }
    void Click(CPoint client) {
        SendLButtonDown(view, client, MK_LBUTTON);
        SendLButtonUp(view, client);
        PumpEvents();
    }

    // The page as the view lays it out now, from the platform's own font.
    std::vector<PlacedWord> Page() const {
        Surface scratch(1, 1);
        CDC dc(&scratch, scratch.Bounds());
        CFont font;
        CreateHypertextFont(font);
        dc.SelectObject(&font);
        return LayOutHypertext(dc, doc->GetText(), view->VisibleSize().cx);
    }
    std::vector<PlacedWord> Links() const {
        std::vector<PlacedWord> links;
        for (PlacedWord& w : Page())
            if (w.isLink) links.push_back(std::move(w));
        return links;
    }
    static CPoint Centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    std::string FileText(const std::string& name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const Surface& Screen() const { return view->ClientSurface(); }

    TempFolder folder;
    MessageBoxRecorder boxes;
    std::unique_ptr<CPavek2App> app;
    CFrameWnd* frame = nullptr;
    CPavek2View* view = nullptr;
    CPavek2Doc* doc = nullptr;
    std::deque<std::string> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> dialogCaptions;
    std::vector<unsigned> dialogTemplates;
    FileDialogPresenter previousFileDialog;
    ModalDialogRunner previousRunner;
};

}  // namespace p2test
