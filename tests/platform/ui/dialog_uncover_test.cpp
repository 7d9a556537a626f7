// What a closing dialog uncovers on its owner is invalid by the time the
// dialog's run returns, so the caller's UpdateWindow paints it then; the
// window system's later report of the same part paints nothing twice.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/window_dc.h"
#include "platform/ui/wnd.h"

namespace {

constexpr unsigned kTemplate = 910;

class CountingWindow : public CWnd {
   public:
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        lastPaint = dc.PaintRect();
    }
    int paints = 0;
    CRect lastPaint;
};

TEST(DialogUncoverTest, TheOwnerRepaintsWhatTheDialogUncoveredOnceAndAtOnce) {
    DialogTemplate t;
    t.id = kTemplate;
    t.cx = 60;
    t.cy = 40;
    t.style = 0x90C800C0;
    t.caption = "over";
    RegisterDialogTemplate(t);

    CountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", {400, 300}, false));
    owner.ShowWindow(SW_SHOW);
    PumpEvents();
    const int before = owner.paints;

    CDialog dlg(kTemplate, &owner);
    auto previous = SetModalDialogRunner([](CDialog&) { return IDOK; });
    dlg.DoModal();
    SetModalDialogRunner(previous);

    ASSERT_TRUE(owner.HasPendingPaint()) << "the uncovered part waits for no report";
    const CRect uncovered = owner.PendingPaintRect();
    owner.UpdateWindow();
    EXPECT_EQ(owner.paints, before + 1);
    EXPECT_EQ(owner.lastPaint, uncovered);

    ExposeWindow(&owner, uncovered);
    PumpEvents();
    EXPECT_EQ(owner.paints, before + 1) << "the window system's report of it is not a second paint";

    const CRect elsewhere{uncovered.right, 0, 400, 300};
    ASSERT_FALSE(elsewhere.IsRectEmpty());
    ExposeWindow(&owner, elsewhere);
    PumpEvents();
    EXPECT_EQ(owner.paints, before + 2) << "an uncover outside it is painted";
}

}  // namespace
