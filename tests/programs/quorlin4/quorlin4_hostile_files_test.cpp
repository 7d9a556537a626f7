// What is no regular file under "POLYHOTS.DAT" or chosen as the picture:
// said with its reason at once, never waited on, never written to.
#include "quorlin4_fixture.h"
#include "tests/support/hostile_files.h"

namespace q4test {
namespace {

struct HostileFileTest : Quorlin4Test, testing::WithParamInterface<Hostile> {};

INSTANTIATE_TEST_SUITE_P(Kinds, HostileFileTest,
                         testing::Values(Hostile::fifo, Hostile::folder, Hostile::devNull, Hostile::devZero,
                                         Hostile::socket),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

// Mend: a folder was reported as permission denied; a link to /dev/null
// took every save, said it was done and kept nothing.
TEST_P(HostileFileTest, UnderTheDataFileNameItIsSaidAndSavingAndEditingStayOff) {
    SCOPED_TRACE(HostileName(GetParam()));
    const auto path = folder.Path() / kLinkFileName;
    const int socket = MakeHostile(path, GetParam());
    FifoHangGuard guard(path);
    StartWithPicture();
    EXPECT_FALSE(guard.Fired());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"The file \"POLYHOTS.DAT\" " + HostileReason(GetParam()) +
                                       ".\nHotspots cannot be saved or edited."});
    EXPECT_EQ(Screen().At(5, 5), Shown(5, 5)) << "the picture side works as without the file";
    EnterPolygon(kSquare);
    EXPECT_TRUE(Enabled(ID_MODE_TEST));
    EXPECT_FALSE(Enabled(ID_FILE_SAVEHOTSPOT));
    EXPECT_FALSE(Enabled(ID_EDIT_HOTSPOTS));
    if (socket >= 0) ::close(socket);
}

// Mend: a FIFO chosen in the file dialog froze the program.
TEST_P(HostileFileTest, ChosenAsThePictureItIsSaidAndThePictureBeforeStays) {
    SCOPED_TRACE(HostileName(GetParam()));
    StartWithPicture();
    boxes.Clear();
    const auto path = folder.Path() / "bad.bmp";
    const int socket = MakeHostile(path, GetParam());
    FifoHangGuard guard(path);
    ASSERT_TRUE(Open("bad.bmp"));
    EXPECT_FALSE(guard.Fired());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Cannot open the document \"" + path.string() + "\".\nThe file \"" +
                                       path.string() + "\" " + HostileReason(GetParam()) + "."});
    EXPECT_EQ(doc->GetTitle(), "pic.bmp");
    EXPECT_EQ(Screen().At(5, 5), Shown(5, 5));
    if (socket >= 0) ::close(socket);
}

}  // namespace
}  // namespace q4test
