// A profile that is not a regular file, met by a dialog program: it starts
// with no recent files, says why once, and its save at the end leaves the
// profile as it was.
#include <gtest/gtest.h>

#include "platform/ui/recent_file_list.h"
#include "platform/ui/test_seams.h"
#include "programs/tressald/tressald_app.h"
#include "tests/support/profile_states.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace profile_test;

struct TressaldProfileTest : testing::TestWithParam<ProfileState> {
    static void SetUpTestSuite() { RegisterTressaldResources(); }
    void SetUp() override {
        SetProfileFolder((folder.Path() / "profile").string());
        previous = SetModalDialogRunner([](CDialog&) { return IDOK; });
    }
    void TearDown() override { SetModalDialogRunner(std::move(previous)); }

    TempFolder folder;
    ModalDialogRunner previous;
};

TEST_P(TressaldProfileTest, StartsWithDefaultsAndLeavesAnythingButARegularFileAlone) {
    const ProfileState& state = GetParam();
    const std::string appName = AfxGetAppName();
    const ProfilePlace place(folder.Path(), appName);
    state.make(place);
    if (HasFatalFailure()) return;
    const PathState before = StateOf(place.profile);
    // A dialog program adds no files itself; the list it saves is the framework's.
    const std::string newEntry = (folder.Path() / "chart.txt").string();
    std::vector<std::string> lines;
    int opens = 0;
    {
        ProfileRun run(state, place);
        CTressaldApp app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.RecentFiles(),
                  state.says ? std::vector<std::string>{} : std::vector<std::string>{place.oldEntry});
        app.AddToRecentFileList(newEntry);
        app.ExitInstance();
        lines = run.err.LinesWith(place.profile.string());
        opens = run.Opened();
    }
    ExpectProfileKept(state, place, before, lines, opens, appName, newEntry);
}

INSTANTIATE_TEST_SUITE_P(Profile, TressaldProfileTest, testing::ValuesIn(kProfileStates), NameOf);

}  // namespace
