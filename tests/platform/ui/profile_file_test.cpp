/*
 * Runs one parameterised test over two tables of what may lie at a profile's path, the shared
 * kProfileStates and kMoreWays below. A state builds itself on disk in a fresh temporary folder,
 * ProfileProblem is asked about the path, and its answer is compared with the reason the state
 * expects. The check must neither open the profile nor change it.
 */
#include "platform/ui/profile_file.h"

#include <gtest/gtest.h>

#include "tests/support/profile_states.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace profile_test;

struct ProfileFileTest : testing::TestWithParam<ProfileState> {
    TempFolder folder;
    // Made from folder, so it has to be declared after it: members are initialised in order of
    // declaration.
    ProfilePlace place{folder.Path(), "program"};
};

TEST_P(ProfileFileTest, SaysWhyAnythingButAReadableRegularFileIsLeftAlone) {
    const ProfileState& state = GetParam();
    state.make(place);
    // A fatal assertion inside make leaves only that function, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;
    const PathState before = StateOf(place.profile);
    std::optional<std::string> problem;
    {
        ProfileRun run(state, place);
        problem = ProfileProblem(place.profile);
        EXPECT_EQ(run.Opened(), 0) << "it was opened";
    }
    EXPECT_EQ(StateOf(place.profile), before);
    // A null reason means the profile may be used, and then no text may come back, not even an
    // empty one.
    if (!state.says)
        EXPECT_EQ(problem, std::nullopt);
    else
        EXPECT_EQ(problem, "the profile " + place.profile.string() + " " + Says(state, place));
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileFileTest, testing::ValuesIn(kProfileStates), NameOf);

// Further ways to a profile, which a program's run needs no table of.
const ProfileState kMoreWays[] = {
    {"RegularFile", [](const ProfilePlace& p) { std::ofstream(p.profile) << p.Text(); }, nullptr},
    {"ReadableByItsOwnerOnly",
     [](const ProfilePlace& p) {
         std::ofstream(p.profile) << p.Text();
         // This replaces the whole mode, leaving a file its owner can read but not write, which
         // still counts as no problem.
         fs::permissions(p.profile, fs::perms::owner_read);
     },
     nullptr, true},
    {"NoFileYet", [](const ProfilePlace&) {}, nullptr},
    {"NoFolderYet", [](const ProfilePlace& p) { fs::remove_all(p.profile.parent_path()); }, nullptr},
    // Each link is read from its own folder, not from the current one.
    {"RelativeLinkChain",
     [](const ProfilePlace& p) {
         std::ofstream(p.elsewhere / "real.ini") << p.Text();
         fs::create_symlink("real.ini", p.elsewhere / "hop.ini");
         fs::create_symlink("../../elsewhere/hop.ini", p.profile);
     },
     nullptr},
    {"LinkToAFolder", [](const ProfilePlace& p) { Link(p.elsewhere, p.profile); },
     "is a symbolic link to {elsewhere}, which is a folder, not a regular file"},
    {"LinkLoop",
     [](const ProfilePlace& p) {
         Link(p.elsewhere / "back.ini", p.profile);
         Link(p.profile, p.elsewhere / "back.ini");
     },
     "cannot be read (Too many levels of symbolic links)"},
    {"UnsearchableFolder",
     [](const ProfilePlace& p) {
         std::ofstream(p.profile) << p.Text();
         // The folder is closed after the file is in it; the other way round the file could not be
         // made.
         fs::permissions(p.profile.parent_path(), fs::perms::none);
     },
     "cannot be read (Permission denied)", true},
};

INSTANTIATE_TEST_SUITE_P(MoreWays, ProfileFileTest, testing::ValuesIn(kMoreWays), NameOf);

}  // namespace
