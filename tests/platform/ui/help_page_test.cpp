/*
 * Checks where a program's help page is looked for and what asking for help does with it. The path
 * rule is tried first on plain folder and program names, then OnHelp runs with a page path set by
 * hand and a substitute opener, and last the default path is taken from the running test
 * executable. The opener is kept outside the app object, so the test that replaces it puts the
 * previous one back.
 */
#include "platform/ui/help_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/app.h"
#include "platform/ui/test_seams.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(HelpPageTest, ThePageLiesBesideBinWhenInstalledElseBesideTheBuildTreesPrograms) {
    struct Row {
        const char* folder;
        const char* program;
        const char* page;
    };
    const Row rows[] = {
        {"/usr/bin", "zephanel", "/usr/share/multimedia-suite/help/zephanel.html"},
        {"/opt/my suite/bin/", "morvist", "/opt/my suite/share/multimedia-suite/help/morvist.html"},
        {"/home/u/suite/build/programs", "orbeline", "/home/u/suite/build/help/orbeline.html"},
        {"/home/u/suite/build/tests", "tressald", "/home/u/suite/build/help/tressald.html"},
        // Only a folder called bin is the installed layout.
        {"/home/u/cabin/programs", "zephanel", "/home/u/cabin/help/zephanel.html"},
        {"/home/u/bin/build/programs", "zephanel", "/home/u/bin/build/help/zephanel.html"},
    };
    for (const auto& row : rows) EXPECT_EQ(HelpPagePath(row.folder, row.program), row.page) << row.folder;
}

TEST(HelpPageTest, HelpOpensThePageOrSaysWhereItIs) {
    TempFolder folder;
    const std::string page = (folder.Path() / "zephanel.html").string();
    struct Row {
        const char* what;
        bool pageThere;
        bool opens;
        std::vector<std::string> asked;
        std::vector<std::string> texts;
    };
    const std::string noOpener =
        "No program could be started to show the help for zephanel. "
        "You can open its page in a web browser:\n";
    const std::string noPage = "The help for zephanel is missing. Its page should be:\n";
    const Row rows[] = {
        {"shown", true, true, {page}, {}},
        {"no opener", true, false, {page}, {noOpener + page}},
        {"no page", false, true, {}, {noPage + page}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one folder, so the page of the row before has to go first; otherwise "no
        // page" would find the page written for "no opener".
        folder.Remove("zephanel.html");
        if (row.pageThere) folder.WriteText("zephanel.html", "<title>zephanel help</title>");
        std::vector<std::string> asked;
        // The substitute notes the path and answers with the row's result, so no browser starts.
        // It refers to asked and row, which end with this round of the loop, so it must be taken
        // out again before then.
        HelpOpener previous = SetHelpOpener([&](const std::string& path) {
            asked.push_back(path);
            return row.opens;
        });
        MessageBoxRecorder boxes;
        CWinApp app("zephanel");
        app.SetHelpFilePath(page);
        app.OnHelp();
        SetHelpOpener(previous);
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(boxes.Texts(), row.texts);
        // The "shown" row expects no box, so this loop then has nothing to check.
        for (const auto& box : boxes.Boxes()) {
            EXPECT_EQ(box.owner, nullptr);
            EXPECT_EQ(box.caption, "zephanel");
            EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

TEST(HelpPageTest, ByDefaultTheProgramsPageIsFoundFromItsExecutable) {
    CWinApp app("tressald");
    // The tests' executables lie in the build tree, beside its programs.
    const std::filesystem::path page = std::filesystem::path(SUITE_BUILT_HELP_FOLDER) / "tressald.html";
    // Both sides are normalised, so links or dot-dot parts in either path make no difference.
    EXPECT_EQ(std::filesystem::weakly_canonical(app.HelpFilePath()), std::filesystem::weakly_canonical(page));
}

}  // namespace
