#pragma once
// Checks every dialog program shares: Enter and Esc end the dialog, and
// with it the program; Help and F1 show the program's own help page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/help_page.h"
#include "platform/ui/test_seams.h"

// `before` acts on the shown dialog first (a click, say); `check` looks at
// it after the key.
template <class App>
void ExpectEnterAndEscEndTheProgram(std::function<void(CDialog&)> before = {},
                                    std::function<void(CDialog&)> check = {}) {
    for (unsigned key : {unsigned(VK_RETURN), unsigned(VK_ESCAPE)}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Esc");
        bool ended = false;
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            if (before) before(d);
            SendKey(&d, key);
            ended = d.IsEnded();
            if (check) check(d);
            return -2;
        });
        App app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(ended);
        SetModalDialogRunner(previous);
    }
}

// The Help command and F1 where the keyboard's focus is (after `before`)
// both ask the desktop's opener for the page the build made for `program`,
// and nothing else happens: no box, the dialog still open. `check` looks at
// the dialog after them.
template <class App>
void ExpectHelpShowsTheProgramsPage(const std::string& program, std::function<void(CDialog&)> before = {},
                                    std::function<void(CDialog&)> check = {}) {
    const std::filesystem::path page = std::filesystem::path(SUITE_BUILT_HELP_FOLDER) / (program + ".html");
    std::vector<std::string> asked;
    HelpOpener previousOpener = SetHelpOpener([&](const std::string& path) {
        asked.push_back(path);
        return true;
    });
    MessageBoxRecorder boxes;
    bool ended = true;
    ModalDialogRunner previous = SetModalDialogRunner([&](CDialog& d) {
        ActivateWindow(&d);
        if (before) before(d);
        boxes.Clear();
        d.OnCommand(ID_HELP);
        SendKeyToFocus(&d, VK_F1);
        ended = d.IsEnded();
        if (check) check(d);
        return IDOK;
    });
    App app;
    // As the start-up names it, after its executable.
    app.SetAppName(program);
    EXPECT_FALSE(app.InitInstance());
    SetModalDialogRunner(previous);
    SetHelpOpener(previousOpener);

    // The same file, whichever links lead to the build folder.
    for (std::string& path : asked) path = std::filesystem::weakly_canonical(path).string();
    EXPECT_EQ(asked, std::vector<std::string>(2, std::filesystem::weakly_canonical(page).string()))
        << "the Help command, then F1";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_FALSE(ended);
    std::ifstream in(page);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("<title>" + program + " help</title>"), std::string::npos)
        << page << " is not its page";
}
