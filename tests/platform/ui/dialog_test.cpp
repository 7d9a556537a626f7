#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog_template.h"
#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"

namespace {

constexpr unsigned kTemplate = 900;

class RecordingDialog : public CDialog {
   public:
    RecordingDialog() : CDialog(kTemplate) {}
    bool OnInitDialog() override {
        initialised = true;
        return true;
    }
    bool OnCommand(unsigned id) override {
        commands.push_back(id);
        return CDialog::OnCommand(id);
    }
    void OnKeyDown(unsigned nChar, unsigned, unsigned) override { keys.push_back(nChar); }
    bool initialised = false;
    std::vector<unsigned> commands;
    std::vector<unsigned> keys;
};

struct DialogTest : testing::Test {
    static void SetUpTestSuite() {
        DialogTemplate t;
        t.id = kTemplate;
        t.cx = 185;
        t.cy = 111;
        t.style = 0x90C800C0;
        t.caption = "zephanel";
        t.controls = {{ControlKind::PushButton, 1000, "&Forward", 24, 89, 50, 14, 0x50010000}};
        RegisterDialogTemplate(t);
    }
    // Runs the dialog with `act` as the user; returns DoModal's result.
    int Run(RecordingDialog& dlg, std::function<void(RecordingDialog&)> act) {
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            act(static_cast<RecordingDialog&>(d));
            return -2;
        });
        int result = dlg.DoModal();
        SetModalDialogRunner(previous);
        return result;
    }
};

TEST_F(DialogTest, TemplateSizesBecomePixelsThroughTheBaseUnits) {
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        EXPECT_TRUE(d.initialised);
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Width(), 185 * kDialogBaseX / 4);
        EXPECT_EQ(client.Height(), 111 * kDialogBaseY / 8);
        EXPECT_EQ(d.GetWindowText(), "zephanel");
        EXPECT_NE(d.GetDlgItem(1000), nullptr);
        d.EndDialog(IDOK);
    });
}

TEST_F(DialogTest, EnterIsOkEscAndTheCloseBoxAreCancelOtherKeysReachTheDialog) {
    struct Row {
        std::function<void(RecordingDialog&)> act;
        int result;
    };
    const Row rows[] = {
        {[](RecordingDialog& d) { SendKey(&d, VK_RETURN); }, IDOK},
        {[](RecordingDialog& d) { SendKey(&d, VK_ESCAPE); }, IDCANCEL},
        {[](RecordingDialog& d) { SendClose(&d); }, IDCANCEL},
        {[](RecordingDialog& d) { SendKey(&d, 'A'); }, -2},
    };
    for (const auto& row : rows) {
        RecordingDialog dlg;
        EXPECT_EQ(Run(dlg, row.act), row.result);
        EXPECT_FALSE(dlg.IsWindow());
    }
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) { SendKey(&d, 'A'); });
    EXPECT_EQ(dlg.keys, std::vector<unsigned>{'A'});
}

TEST_F(DialogTest, ButtonClickSendsItsIdAsACommand) {
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        EXPECT_TRUE(ClickControl(&d, 1000));
        d.GetDlgItem(1000)->EnableWindow(false);
        EXPECT_FALSE(ClickControl(&d, 1000)) << "a disabled button takes no clicks";
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.commands, std::vector<unsigned>{1000});
}

TEST_F(DialogTest, MissingTemplateFailsAtOnce) {
    CDialog dlg(12345);
    EXPECT_EQ(dlg.DoModal(), -1);
}

}  // namespace
