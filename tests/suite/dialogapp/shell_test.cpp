/*
 * Checks what a shell dialog paints when minimised and how the program ends with its dialog. The
 * fixture registers the icon and the dialog template once, before the tests build dialogs from
 * them. One test reads client pixels after a forced paint; the other swaps in a modal runner that
 * ends the dialog at once with a chosen answer.
 */
#include <gtest/gtest.h>

#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/window_dc.h"
#include "suite/dialogapp/dialog_app.h"
#include "suite/dialogapp/dialog_resources.h"
#include "suite/dialogapp/shell_dialog.h"

namespace {

constexpr std::uint32_t kIconInk = 0xFF0000FFu;

class PaintingDialog : public CShellDialog {
   public:
    void OnPaint() override {
        // A true result means the icon has been painted, so normalPaints counts the ordinary
        // paints alone.
        if (PaintIconIfMinimised()) return;
        ++normalPaints;
        CShellDialog::OnPaint();
    }
    static inline int constructed = 0;
    PaintingDialog() { ++constructed; }
    int normalPaints = 0;
};

struct ShellTest : testing::Test {
    static void SetUpTestSuite() {
        // Static storage keeps the pixels valid after this function returns.
        static std::vector<std::uint32_t> icon(32 * 32, kIconInk);
        RegisterIconImage(kProgramIcon, 32, 32, icon.data());
        RegisterMainDialogTemplate("shell", 185, 92);
    }
};

TEST_F(ShellTest, MinimisedIconIsCentredInTheClientArea) {
    PaintingDialog dlg;
    ASSERT_TRUE(dlg.CreateFromTemplate());
    dlg.ShowWindow(SW_SHOW);
    // Leaves a client area of 121 by 41. The spare 89 and 9 pixels are odd, so rounding down would
    // put the icon at 44, 4 instead.
    dlg.SetWindowPos(nullptr, 0, 0, 121 + 2 * kFrameBorder, 41 + kCaptionHeight + 2 * kFrameBorder,
                     SWP_NOMOVE);
    dlg.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(dlg.IsIconic());
    dlg.Invalidate(true);
    dlg.UpdateWindow();
    EXPECT_EQ(dlg.normalPaints, 0);
    const Surface& s = dlg.ClientSurface();
    // x = (121 - 32 + 1) / 2 = 45, y = (41 - 32 + 1) / 2 = 5
    EXPECT_NE(s.At(44, 5), kIconInk);
    EXPECT_EQ(s.At(45, 5), kIconInk);
    EXPECT_EQ(s.At(76, 36), kIconInk);
    EXPECT_NE(s.At(77, 36), kIconInk);
    EXPECT_NE(s.At(45, 4), kIconInk);
    EXPECT_EQ(dlg.OnQueryDragIcon(), FindIconResource(kProgramIcon));
}

TEST_F(ShellTest, TheProgramEndsWhenItsDialogEndsWhateverTheResult) {
    for (int answer : {int(IDOK), int(IDCANCEL), -1}) {
        auto previous = SetModalDialogRunner([answer](CDialog& d) {
            d.EndDialog(answer);
            return answer;
        });
        CDialogApp<PaintingDialog> app;
        int before = PaintingDialog::constructed;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(PaintingDialog::constructed, before + 1);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        // Put back on each pass, so the next pass and later tests do not inherit this runner.
        SetModalDialogRunner(previous);
    }
}

}  // namespace
