// An edit control that the dialog manager gives the focus, at the start or
// by Tab and Shift+Tab, has its whole text selected, so typing replaces it.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_resource.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/test_typing.h"

namespace {

constexpr unsigned kTemplate = 920;
constexpr unsigned kFirst = 1040;
constexpr unsigned kSecond = 1041;

// Sets the texts while the dialog initialises, before it has given out the focus. Returning true
// leaves the choice of the first control to the dialog manager, which is what the test is about.
class PresetDialog : public CDialog {
   public:
    PresetDialog() : CDialog(kTemplate) {}
    bool OnInitDialog() override {
        Edit(kFirst)->SetWindowText("first link");
        Edit(kSecond)->SetWindowText("second");
        return true;
    }
    CEdit* Edit(unsigned id) { return dynamic_cast<CEdit*>(GetDlgItem(id)); }
};

struct DialogEditFocusTest : testing::Test {
    // Registered once for the suite and found by id. Tab follows the order of this list: first
    // edit, second edit, OK, Cancel, then round again; the label lacks WS_TABSTOP and is passed
    // over.
    static void SetUpTestSuite() {
        const unsigned long child = WS_CHILD | WS_VISIBLE;
        DialogTemplate t;
        t.id = kTemplate;
        t.cx = 189;
        t.cy = 79;
        t.style = 0x90C800C0;
        t.caption = "Enter Link Text";
        t.controls = {
            {ControlKind::Static, 1049, "Enter hotspot link text:", 7, 4, 88, 10, child},
            {ControlKind::Edit, kFirst, "", 7, 16, 120, 14, child | WS_TABSTOP | ES_AUTOHSCROLL},
            {ControlKind::Edit, kSecond, "", 7, 34, 120, 14, child | WS_TABSTOP | ES_AUTOHSCROLL},
            {ControlKind::DefPushButton, IDOK, "OK", 133, 6, 50, 14, child | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 133, 23, 50, 14, child | WS_TABSTOP},
        };
        RegisterDialogTemplate(t);
    }
};

struct Key {
    unsigned vk;
    unsigned modifiers = 0;
};

// Typing "far" is the probe: it replaces a text that is wholly selected and is added at the cursor
// otherwise. End comes before leaving a field to drop its selection, so a selection found on
// return must be new.
TEST_F(DialogEditFocusTest, FocusFromTheDialogManagerSelectsTheWholeText) {
    struct Row {
        const char* what;
        std::vector<Key> keys;  // before typing, where the focus is
        std::string first, second;
    } rows[] = {
        {"initial focus", {}, "far", "second"},
        {"End takes the selection away", {{VK_END}}, "first linkfar", "second"},
        {"Tab to the next field", {{VK_END}, {VK_TAB}}, "first link", "far"},
        {"Tab round OK and Cancel back to the first",
         {{VK_END}, {VK_TAB}, {VK_END}, {VK_TAB}, {VK_TAB}, {VK_TAB}},
         "far",
         "second"},
        {"Shift+Tab back from the second", {{VK_END}, {VK_TAB}, {VK_TAB, FSHIFT}}, "far", "second"},
        {"Shift+Tab round from the first",
         {{VK_END}, {VK_TAB, FSHIFT}, {VK_TAB, FSHIFT}, {VK_TAB, FSHIFT}},
         "first link",
         "far"},
    };
    // A fresh dialog for each row restores the preset texts and the initial focus.
    for (const auto& row : rows) {
        PresetDialog dlg;
        // The runner takes the place of the user while DoModal is running, so the texts must be
        // checked inside it, while the controls exist. The earlier runner is put back afterwards.
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            ActivateWindow(&d);
            // In the longest row the focus goes to the second field, OK, Cancel and back to the
            // first, whose "first link" then gives way to "far".
            for (const Key& k : row.keys) SendKeyToFocus(&d, k.vk, k.modifiers);
            CWnd* focus = FocusedControl(&d);
            EXPECT_NE(focus, nullptr) << row.what;
            TypeText(focus, "far");
            EXPECT_EQ(dlg.Edit(kFirst)->GetWindowText(), row.first) << row.what;
            EXPECT_EQ(dlg.Edit(kSecond)->GetWindowText(), row.second) << row.what;
            return IDCANCEL;
        });
        dlg.DoModal();
        SetModalDialogRunner(previous);
    }
}

}  // namespace
