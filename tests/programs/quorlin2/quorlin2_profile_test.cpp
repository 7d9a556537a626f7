// A profile that is not a regular file, met by a document program: it
// starts with no recent files, says why once, and the save of the list it
// made leaves the profile as it was.
#include "platform/ui/app.h"
#include "quorlin2_fixture.h"
#include "tests/support/profile_states.h"

namespace q2test {
namespace {

using namespace profile_test;

struct Quorlin2ProfileTest : Quorlin2Test, testing::WithParamInterface<ProfileState> {};

TEST_P(Quorlin2ProfileTest, StartsWithDefaultsAndLeavesAnythingButARegularFileAlone) {
    const ProfileState& state = GetParam();
    const std::string appName = AfxGetAppName();
    const ProfilePlace place(folder.Path(), appName);
    state.make(place);
    if (HasFatalFailure()) return;
    const PathState before = StateOf(place.profile);
    WritePicture("a.bmp", 8, 8);
    std::vector<std::string> lines;
    int opens = 0;
    {
        ProfileRun run(state, place);
        Start();
        EXPECT_EQ(app->RecentFiles(),
                  state.says ? std::vector<std::string>{} : std::vector<std::string>{place.oldEntry});
        EXPECT_TRUE(Open("a.bmp"));
        app->ExitInstance();
        app.reset();
        lines = run.err.LinesWith(place.profile.string());
        opens = run.Opened();
    }
    ExpectProfileKept(state, place, before, lines, opens, appName, (folder.Path() / "a.bmp").string());
}

INSTANTIATE_TEST_SUITE_P(Profile, Quorlin2ProfileTest, testing::ValuesIn(kProfileStates), NameOf);

}  // namespace
}  // namespace q2test
