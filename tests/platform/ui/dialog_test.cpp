#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_resource.h"
#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"

namespace {

constexpr unsigned kTemplate = 900;
constexpr unsigned kFormTemplate = 901;
constexpr unsigned kEdit = 1010;
constexpr unsigned kReverse = 1011;
constexpr unsigned kListTemplate = 902;
constexpr unsigned kList = 1020;

// Notes what reaches the dialog's handlers. Commands are passed on to CDialog after being noted,
// so OK and Cancel still end the dialog; keys stop here.
class RecordingDialog : public CDialog {
   public:
    explicit RecordingDialog(unsigned templateId = kTemplate) : CDialog(templateId) {}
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
        // The only control, and neither OK nor Cancel, so pressing it sends command 1000 and
        // leaves the dialog open.
        t.controls = {{ControlKind::PushButton, 1000, "&Forward", 24, 89, 50, 14, 0x50010000}};
        RegisterDialogTemplate(t);
        // A label before the first tab stop, as the link dialogs have it.
        DialogTemplate form = t;
        // The copy keeps the size, style and caption of the first template; only the id and the
        // controls change.
        form.id = kFormTemplate;
        const unsigned long child = WS_CHILD | WS_VISIBLE;
        form.controls = {
            {ControlKind::Static, 1009, "Text:", 4, 4, 40, 8, child},
            {ControlKind::Edit, kEdit, "", 4, 14, 120, 12, child | WS_TABSTOP},
            {ControlKind::DefPushButton, IDOK, "OK", 4, 89, 40, 14, child | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 50, 89, 40, 14, child | WS_TABSTOP},
            {ControlKind::PushButton, kReverse, "&Reverse", 96, 89, 40, 14, child | WS_TABSTOP},
        };
        RegisterDialogTemplate(form);
        DialogTemplate list = t;
        list.id = kListTemplate;
        list.controls = {{ControlKind::ListBox, kList, "", 4, 4, 120, 60, child | WS_TABSTOP}};
        RegisterDialogTemplate(list);
    }
    // Runs the dialog with `act` as the user; returns DoModal's result.
    int Run(RecordingDialog& dlg, std::function<void(RecordingDialog&)> act) {
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            ActivateWindow(&d);
            act(static_cast<RecordingDialog&>(d));
            // This becomes DoModal's result only if the action did not end the dialog. It differs
            // from IDOK, IDCANCEL and the -1 of a missing template, so a row expecting -2 says
            // that the dialog stayed open.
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
        // Template units are a quarter of the base width and an eighth of the base height.
        // Multiplying comes first because integer division would lose the rest: 185 / 4 alone is
        // 46.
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
    // The last row is the counterpart: an ordinary key does not end the dialog, so the runner's
    // own -2 comes back.
    const Row rows[] = {
        {[](RecordingDialog& d) { SendKey(&d, VK_RETURN); }, IDOK},
        {[](RecordingDialog& d) { SendKey(&d, VK_ESCAPE); }, IDCANCEL},
        {[](RecordingDialog& d) { SendClose(&d); }, IDCANCEL},
        {[](RecordingDialog& d) { SendKey(&d, 'A'); }, -2},
    };
    for (const auto& row : rows) {
        RecordingDialog dlg;
        EXPECT_EQ(Run(dlg, row.act), row.result);
        // The window is destroyed by the time DoModal returns, whether or not the action ended the
        // dialog.
        EXPECT_FALSE(dlg.IsWindow());
    }
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) { SendKey(&d, 'A'); });
    EXPECT_EQ(dlg.keys, std::vector<unsigned>{'A'});
}

TEST_F(DialogTest, ButtonClickSendsItsIdAsACommand) {
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        // The first click is taken and the second, on the disabled button, is not, so one command
        // is recorded. Ending the dialog directly with EndDialog adds none.
        EXPECT_TRUE(ClickControl(&d, 1000));
        d.GetDlgItem(1000)->EnableWindow(false);
        EXPECT_FALSE(ClickControl(&d, 1000)) << "a disabled button takes no clicks";
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.commands, std::vector<unsigned>{1000});
}

TEST_F(DialogTest, FocusStartsOnTheFirstTabStopAndEnterPressesTheFocusedButton) {
    struct Row {
        unsigned focus;  // 0: where the dialog put it
        unsigned key;
        int result;
        std::vector<unsigned> commands;
    };
    // Enter in the edit field presses the default button, but on another button it presses that
    // one. A plain R works as the mnemonic of "&Reverse" while a button has the focus; in the edit
    // field it is text and sends nothing. Reverse does not close the dialog, hence -2.
    const Row rows[] = {
        {0, VK_RETURN, IDOK, {IDOK}},
        {IDCANCEL, VK_RETURN, IDCANCEL, {IDCANCEL}},
        {kReverse, VK_RETURN, -2, {kReverse}},
        {kReverse, VK_ESCAPE, IDCANCEL, {IDCANCEL}},
        {IDOK, 'R', -2, {kReverse}},
        {0, 'R', -2, {}},
    };
    for (const auto& row : rows) {
        RecordingDialog dlg(kFormTemplate);
        int result = Run(dlg, [&](RecordingDialog& d) {
            // A failed ASSERT leaves only this lambda; Run still finishes and restores the runner.
            ASSERT_NE(FocusedControl(&d), nullptr);
            EXPECT_EQ(FocusedControl(&d)->GetDlgCtrlID(), kEdit) << "the label is no tab stop";
            if (row.focus) d.GetDlgItem(row.focus)->SetFocus();
            SendKeyToFocus(&d, row.key);
        });
        EXPECT_EQ(result, row.result) << "key " << row.key << " on " << row.focus;
        EXPECT_EQ(dlg.commands, row.commands) << "key " << row.key << " on " << row.focus;
    }
}

// An initialisation that returns false sets the focus itself or leaves it
// on no control, also once the window is activated; Enter then presses the
// default button.
class DecliningDialog : public RecordingDialog {
   public:
    // Takes the control to focus as an id, with 0 for none, so one class covers both ways of
    // returning false.
    DecliningDialog(unsigned templateId, unsigned focus) : RecordingDialog(templateId), m_focus(focus) {}
    bool OnInitDialog() override {
        if (m_focus) GetDlgItem(m_focus)->SetFocus();
        return false;
    }
    unsigned m_focus;
};

TEST_F(DialogTest, AnInitialisationReturningFalseKeepsTheFocusWhereItLeftIt) {
    struct Row {
        unsigned templateId;
        unsigned focus;  // set by the initialisation; 0: none
        int result;
        std::vector<unsigned> commands;
    };
    // In the first row the button 1000 exists but has no focus, and the template has no OK button;
    // Enter still sends IDOK. The last row shows that a focus set by the initialisation decides
    // what Enter presses.
    const Row rows[] = {
        {kTemplate, 0, IDOK, {IDOK}},
        {kFormTemplate, 0, IDOK, {IDOK}},
        {kFormTemplate, IDCANCEL, IDCANCEL, {IDCANCEL}},
        {kFormTemplate, kReverse, -2, {kReverse}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "template " << row.templateId << ", focus on " << row.focus);
        DecliningDialog dlg(row.templateId, row.focus);
        int result = Run(dlg, [&](RecordingDialog& d) {
            CWnd* focus = FocusedControl(&d);
            // No focused control is written as 0, the same value the rows use for it.
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0u, row.focus);
            SendKeyToFocus(&d, VK_RETURN);
        });
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(dlg.commands, row.commands);
    }
}

// OK is focused and then disabled, which must leave the focus nowhere. If it moved on to Cancel or
// Reverse, the Space sent next would press that button and leave a command in the record.
TEST_F(DialogTest, DisablingTheFocusedButtonGivesTheFocusToNoOtherButton) {
    RecordingDialog dlg(kFormTemplate);
    Run(dlg, [](RecordingDialog& d) {
        d.GetDlgItem(IDOK)->SetFocus();
        d.GetDlgItem(IDOK)->EnableWindow(false);
        EXPECT_EQ(FocusedControl(&d), nullptr);
        SendKeyToFocus(&d, VK_SPACE);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.commands, std::vector<unsigned>{}) << "Space pressed no button";
}

TEST_F(DialogTest, TabGoesRoundTheControlsNeverToTheDialogItself) {
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        ASSERT_EQ(FocusedControl(&d), d.GetDlgItem(1000));
        SendKeyToFocus(&d, VK_TAB);
        EXPECT_EQ(FocusedControl(&d), d.GetDlgItem(1000)) << "the only tab stop keeps the focus";
        // Enter confirms that the button really holds the focus: command 1000 is sent, where Enter
        // with nothing focused would send IDOK.
        SendKeyToFocus(&d, VK_RETURN);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.commands, std::vector<unsigned>{1000});
}

TEST_F(DialogTest, F1SendsTheHelpCommandOnToTheApplicationWhereverTheFocusIs) {
    // Records what is passed up from the dialog. A call with a CCmdUI only asks for a command's
    // state, so it is not counted. Only ID_HELP is reported as handled.
    struct RecordingApp : CWinApp {
        bool OnCmdMsg(unsigned id, CCmdUI* ui) override {
            if (!ui) commands.push_back(id);
            return id == ID_HELP;
        }
        std::vector<unsigned> commands;
    };
    struct Row {
        unsigned modifiers;
        bool onButton;
        std::vector<unsigned> commands;
    };
    // Only plain F1 asks for help. With Shift or Control it is an ordinary key and goes to the
    // dialog's key handler instead.
    const Row rows[] = {
        {0, true, {ID_HELP}},
        {0, false, {ID_HELP}},
        {FSHIFT, true, {}},
        {FCONTROL, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "modifiers " << row.modifiers << (row.onButton ? " on the button" : ""));
        RecordingApp app;
        // The rows depend on this object being the current application, as the dialog's commands
        // would otherwise go elsewhere.
        ASSERT_EQ(AfxGetApp(), &app);
        RecordingDialog dlg;
        Run(dlg, [&](RecordingDialog& d) {
            // Giving the focus to the dialog itself takes it off the button, so that no control
            // has it.
            if (!row.onButton) d.SetFocus();
            ASSERT_EQ(FocusedControl(&d), row.onButton ? d.GetDlgItem(1000) : nullptr);
            SendKeyToFocus(&d, VK_F1, row.modifiers);
            // A control's notification stays with the dialog.
            ClickControl(&d, 1000);
            EXPECT_FALSE(d.IsEnded());
            d.EndDialog(IDOK);
        });
        EXPECT_EQ(app.commands, row.commands);
        // Each F1 ends up in exactly one place: as a command in the application, or as a key in
        // the dialog.
        EXPECT_EQ(dlg.keys, row.commands.empty() ? std::vector<unsigned>{VK_F1} : std::vector<unsigned>{});
    }
}

TEST_F(DialogTest, SystemKeysDoNotReachTheKeyHandler) {
    RecordingDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        SendKey(&d, VK_MENU, FALT);
        SendKey(&d, 'F', FALT);
        // This is F10, which Windows treats as a system key even without Alt, because it activates
        // the menu bar.
        SendKey(&d, VK_F1 + 9);
        // Space must arrive, which shows that the handler is working and that the three keys
        // before it were really held back.
        SendKey(&d, VK_SPACE);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.keys, std::vector<unsigned>{VK_SPACE});
}

// Fills the list during initialisation and selects nothing, so the list has the focus but no
// current line.
class ListDialog : public RecordingDialog {
   public:
    ListDialog() : RecordingDialog(kListTemplate) {}
    bool OnInitDialog() override {
        for (const char* line : {"first", "second"}) List()->AddString(line);
        return true;
    }
    CListBox* List() { return dynamic_cast<CListBox*>(GetDlgItem(kList)); }
};

TEST_F(DialogTest, AListWithNoSelectionShowsNoneAndDownSelectsTheFirstLine) {
    ListDialog dlg;
    Run(dlg, [](RecordingDialog& d) {
        CListBox* list = static_cast<ListDialog&>(d).List();
        ASSERT_EQ(FocusedControl(&d), list);
        EXPECT_EQ(list->GetCurSel(), LB_ERR);
        const Surface shown = GrabWindow(&d);
        // Compares a pixel in the first line with one below both lines; a highlight would colour
        // only the first.
        EXPECT_EQ(shown.At(150, 12), shown.At(150, 60)) << "the first line is not highlighted";
        SendKeyToFocus(&d, VK_DOWN);
        EXPECT_EQ(list->GetCurSel(), 0);
        d.EndDialog(IDOK);
    });
}

// Calls DoModal without a runner, since no dialog opens for an id that was not registered.
TEST_F(DialogTest, MissingTemplateFailsAtOnce) {
    CDialog dlg(12345);
    EXPECT_EQ(dlg.DoModal(), -1);
}

}  // namespace
