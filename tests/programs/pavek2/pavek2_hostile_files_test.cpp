// What is no regular file, chosen to open or to save as: said with its
// reason, never waited on, never reported as saved.
#include "pavek2_fixture.h"
#include "tests/support/hostile_files.h"

namespace p2test {
namespace {

struct HostileFileTest : Pavek2Test, testing::WithParamInterface<Hostile> {};

// gtest allows only letters, digits and underscores in these names, so the number of the enum
// value serves as one.
INSTANTIATE_TEST_SUITE_P(Kinds, HostileFileTest,
                         testing::Values(Hostile::fifo, Hostile::folder, Hostile::devNull, Hostile::socket),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_P(HostileFileTest, OpenAndSaveAsRefuseItWithItsReason) {
    SCOPED_TRACE(HostileName(GetParam()));
    const auto path = folder.Path() / "notes.txt";
    // A result of zero or more is a descriptor that has to stay open until both commands have run;
    // it is closed at the end.
    const int socket = MakeHostile(path, GetParam());
    // Opening a FIFO can block until the other end is opened, so the guard has to be in place
    // before the first command.
    FifoHangGuard guard(path);
    Start();
    // Begins with the quote that closes the path in both messages below.
    const std::string reason = "\".\nThe file \"" + path.string() + "\" " + HostileReason(GetParam()) + ".";
    ASSERT_TRUE(Open("notes.txt"));
    fileAnswers.push_back(path.string());
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    EXPECT_FALSE(guard.Fired());
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Cannot open the document \"" + path.string() + reason,
                                        "Cannot save the document \"" + path.string() + reason}));
    // Neither refused command may name the document or enter the path among the recent files.
    EXPECT_EQ(frame->GetWindowText(), "Untitled - pavek2");
    EXPECT_TRUE(app->RecentFiles().empty());
    if (socket >= 0) ::close(socket);
}

}  // namespace
}  // namespace p2test
