// Before any picture is opened: clicks do nothing, New Hotspot is off.
#include "quorlin4_fixture.h"

namespace q4test {
namespace {

using NoPictureTest = Quorlin4Test;

// Starts the editor without a picture, chooses Define, clicks the corners of a square and expects
// no point, no mouse capture, no message and no changed pixel. Opening a picture then enables New
// Hotspot and takes the mode from define back to none.
TEST_F(NoPictureTest, ClicksDoNothingAndNewHotspotIsDisabled) {
    Start();
    EXPECT_FALSE(Enabled(ID_FILE_NEWHOTSPOT));
    EXPECT_TRUE(Enabled(ID_MODE_DEFINE));
    ASSERT_TRUE(Choose(ID_MODE_DEFINE));
    const Surface before = Screen();
    for (CPoint p : kSquare) Click(p);
    SendMouseMove(view, {30, 30});
    EXPECT_EQ(doc->m_current.pointCount, 0);
    EXPECT_FALSE(doc->m_defining);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(SameSurface(Screen(), before));
    EXPECT_TRUE(boxes.Texts().empty());
    WritePicture("pic.bmp");
    ASSERT_TRUE(Open("pic.bmp"));
    EXPECT_TRUE(Enabled(ID_FILE_NEWHOTSPOT));
    EXPECT_EQ(doc->m_mode, HotspotMode::none) << "opening a picture resets the mode";
}

}  // namespace
}  // namespace q4test
