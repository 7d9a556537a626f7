#pragma once
// Runs a document/view program as its start-up does, in a folder and with a
// profile of its own, and answers its file dialogs and modal dialogs as the
// user would: the answers are queued by the test before the command.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/test_seams.h"
#include "tests/support/temp_folder.h"

template <class App, class View, class Doc>
struct DocViewHarness : testing::Test {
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
            if (dialogActs.empty()) {
                d.EndDialog(unansweredDialogResult);
                return unansweredDialogResult;
            }
            auto act = std::move(dialogActs.front());
            dialogActs.pop_front();
            act(d);
            return d.IsEnded() ? d.Result() : IDCANCEL;
        });
    }

    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        SetModalDialogRunner(std::move(previousRunner));
        SetFileDialogPresenter(std::move(previousFileDialog));
    }

    void Start() {
        app = std::make_unique<App>();
        ASSERT_TRUE(app->InitInstance());
        frame = AfxGetMainFrame();
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<View*>(frame->GetActiveView());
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
    bool Enabled(unsigned id) { return frame->IsCommandEnabled(id); }
    // File, Open, answered with a file of the test's folder.
    bool Open(const std::string& name) {
        fileAnswers.push_back((folder.Path() / name).string());
        return Choose(ID_FILE_OPEN);
    }
    // The next modal dialog is answered by `act`.
    void Then(std::function<void(CDialog&)> act) { dialogActs.push_back(std::move(act)); }
    const Surface& Screen() const { return view->ClientSurface(); }

    TempFolder folder;
    MessageBoxRecorder boxes;
    std::unique_ptr<App> app;
    CFrameWnd* frame = nullptr;
    View* view = nullptr;
    Doc* doc = nullptr;
    std::deque<std::string> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::function<void(CDialog&)>> dialogActs;
    std::vector<std::string> dialogCaptions;
    std::vector<unsigned> dialogTemplates;
    // What a dialog the test did not answer ends with.
    int unansweredDialogResult = IDCANCEL;
    FileDialogPresenter previousFileDialog;
    ModalDialogRunner previousRunner;
};
