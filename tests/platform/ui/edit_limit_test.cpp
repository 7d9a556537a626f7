// An edit control limited in UTF-8 bytes refuses, as typing and pasting
// reach it, what would not fit, whole characters at a time.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_resource.h"
#include "platform/ui/test_seams.h"
#include "platform/ui/test_typing.h"

namespace {

constexpr unsigned kTemplate = 910;
constexpr unsigned kEdit = 1030;
// Odd on purpose of the rows below: 63 two-byte characters make 126 bytes and leave room for one
// more byte but not for another such character.
constexpr int kLimit = 127;
const std::string e = "\xC3\xA9";              // two bytes
const std::string euro = "\xE2\x82\xAC";       // three
const std::string smile = "\xF0\x9F\x98\x80";  // four, two UTF-16 units

std::string Times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct EditLimitTest : testing::Test {
    static void SetUpTestSuite() {
        DialogTemplate t;
        t.id = kTemplate;
        t.cx = 185;
        t.cy = 60;
        t.style = 0x90C800C0;
        t.caption = "limit";
        t.controls = {{ControlKind::Edit, kEdit, "", 4, 4, 170, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP}};
        RegisterDialogTemplate(t);
    }
    // Runs `act` on the dialog's edit control, limited to 127 bytes.
    void WithEdit(const std::function<void(CEdit&)>& act) {
        // The limit and the focus are set inside the runner because the control exists only while
        // the dialog is open. The earlier runner is put back once DoModal has returned.
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            ActivateWindow(&d);
            auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kEdit));
            edit->LimitText(kLimit, CEdit::LimitUnit::utf8Bytes);
            edit->SetFocus();
            act(*edit);
            return IDCANCEL;
        });
        CDialog dlg(kTemplate);
        dlg.DoModal();
        SetModalDialogRunner(previous);
    }
};

// Typed characters are judged one by one, so after a refused é the b still goes in. A paste is cut
// at the first character that does not fit: é and a pasted at 126 bytes leave nothing, although
// the a alone would fit. With 120 bytes there is room for 7, so three of five é go in.
TEST_F(EditLimitTest, TypingAndPastingKeepOnlyWholeCharactersThatFitIn127Bytes) {
    const struct {
        const char* what;
        std::string before;
        // Positions count characters, not bytes. In the 127-byte text, selecting 0 to 1 frees two
        // bytes, too few for the three of €, so the selected text stays too. Selecting 0 to 2
        // frees four, and the result has 126 bytes.
        int selStart, selEnd;  // -1: the cursor at the end
        bool paste;
        std::string input;
        std::string after;
    } rows[] = {
        {"é at 126 bytes", std::string(126, 'a'), -1, -1, false, e, std::string(126, 'a')},
        {"a at 126 bytes", std::string(126, 'a'), -1, -1, false, "a", std::string(127, 'a')},
        {"é at 125 bytes", std::string(125, 'a'), -1, -1, false, e + e, std::string(125, 'a') + e},
        {"63 é and an é", Times(63, e), -1, -1, false, e + "a", Times(63, e) + "a"},
        {"€ at 125 bytes", std::string(125, 'a'), -1, -1, false, euro, std::string(125, 'a')},
        {"four bytes at 123", std::string(123, 'a'), -1, -1, false, smile + smile,
         std::string(123, 'a') + smile},
        {"typed in the middle", std::string(126, 'a'), 3, 3, false, e + "b", "aaab" + std::string(123, 'a')},
        {"over a selection, refused whole", Times(63, e) + "a", 0, 1, false, euro, Times(63, e) + "a"},
        {"over a selection, fits", Times(63, e) + "a", 0, 2, false, euro, euro + Times(61, e) + "a"},
        {"paste cut to what fits", std::string(120, 'a'), -1, -1, true, Times(5, e),
         std::string(120, 'a') + Times(3, e)},
        {"paste at 126", std::string(126, 'a'), -1, -1, true, e + "a", std::string(126, 'a')},
        {"paste into the middle", std::string(124, 'a'), 2, 2, true, euro + "b",
         "aa" + euro + std::string(122, 'a')},
    };
    for (const auto& row : rows) {
        std::string got;
        WithEdit([&](CEdit& edit) {
            edit.SetWindowText(row.before);
            // SetWindowText is not relied on to leave the cursor at the end; the End key puts it
            // there.
            if (row.selStart < 0)
                SendKey(&edit, VK_END);
            else
                edit.SetSel(row.selStart, row.selEnd);
            if (row.paste)
                PasteText(&edit, row.input);
            else
                TypeText(&edit, row.input);
            // Read before the dialog closes, as the control is gone once WithEdit returns.
            got = edit.GetWindowText();
        });
        EXPECT_EQ(got, row.after) << row.what;
        // Holds the limit apart from the expected text, so a row with a wrong expectation cannot
        // let a longer text through.
        EXPECT_LE(got.size(), static_cast<std::size_t>(kLimit)) << row.what;
    }
}

// The limit holds back what the user adds, not what the program sets. A text already over it can
// still be shortened, even while it remains too long.
TEST_F(EditLimitTest, TextTheProgramSetsStaysWholeAndCanOnlyShrink) {
    WithEdit([](CEdit& edit) {
        EXPECT_EQ(edit.GetLimitText(), kLimit);
        const std::string over = Times(100, e);  // 200 bytes, 100 characters
        edit.SetWindowText(over);
        EXPECT_EQ(edit.GetWindowText(), over);
        SendKey(&edit, VK_END);
        TypeText(&edit, "a");
        EXPECT_EQ(edit.GetWindowText(), over) << "typing refused";
        // Removes one é, leaving 198 bytes. That is still over 127, so the edit must be allowed
        // because it shrinks the text, not because the result fits.
        SendKey(&edit, VK_BACK);
        EXPECT_EQ(edit.GetWindowText(), Times(99, e)) << "deleting allowed";
        // Undo brings the text from 198 back to 200 bytes, so it is not held to the limit as
        // typing is.
        SendKey(&edit, 'Z', FCONTROL);
        EXPECT_EQ(edit.GetWindowText(), over) << "undo gives back what was set";
    });
}

TEST_F(EditLimitTest, TheCharacterLimitStillCountsCharacters) {
    WithEdit([](CEdit& edit) {
        // Without a unit the limit counts characters and replaces the byte limit set by WithEdit.
        // Of four é three stay, 6 bytes in all; counted in bytes, a limit of 3 would leave only
        // one.
        edit.LimitText(3);
        EXPECT_EQ(edit.GetLimitText(), 3);
        edit.SetWindowText("");
        TypeText(&edit, e + e + e + e);
        EXPECT_EQ(edit.GetWindowText(), e + e + e);
    });
}

}  // namespace
