// The main window as the resources make it: menus with their enabling, no
// status bar, the picture file dialog, the link dialogs' layout.
#include "platform/ui/dialog_template.h"
#include "quorlin4_fixture.h"

namespace q4test {
namespace {

using ShellTest = Quorlin4Test;
using Row = std::pair<std::string, bool>;

// Flattens each menu item to a text and enabled pair, so that one comparison covers a whole popup,
// its order included. A separator becomes "-" whatever its text, but keeps its own enabled flag.
std::vector<Row> Items(const std::vector<MenuItemState>& states) {
    std::vector<Row> items;
    for (const auto& s : states) items.emplace_back(s.separator ? "-" : s.text, s.enabled);
    return items;
}

TEST_F(ShellTest, MenusFollowTheDocumentAndThereIsNoStatusBar) {
    Start();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - quorlin4");
    EXPECT_EQ(frame->GetMessageBar(), nullptr);
    EXPECT_EQ(frame->MenuBar()->PopupTitles(),
              (std::vector<std::string>{"&File", "&Edit", "&Mode", "&Help"}));
    // With no picture open, both hotspot commands are greyed. The separator counts as disabled
    // too, hence its false.
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(0)), (std::vector<Row>{{"&Open Picture", true},
                                                                       {"&New Hotspot", false},
                                                                       {"&Save Hotspot", false},
                                                                       {"-", false},
                                                                       {"E&xit", true}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(1)), (std::vector<Row>{{"Edit Hotspots", true}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(2)), (std::vector<Row>{{"&Define", true}, {"&Test", false}}));
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(3)), (std::vector<Row>{{"&About quorlin4...", true}}));
    WritePicture("pic.bmp");
    // The key goes to the view, not to the menu, so this covers the shortcut. The count is
    // asserted because the next lines index the first request.
    SendKey(view, 'O', FCONTROL);
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].filterName, "Bitmap files (*.bmp)");
    EXPECT_EQ(fileRequests[0].filterExt, ".BMP");
    ASSERT_TRUE(Open("pic.bmp"));
    EXPECT_EQ(frame->GetWindowText(), "pic.bmp - quorlin4");
    // The last pixel of the 120 x 90 picture: a match here means it is drawn right to its far
    // corner.
    EXPECT_EQ(Screen().At(119, 89), Shown(119, 89));
    // The popup is opened again because the earlier list holds the states of that moment. Item 1
    // was disabled then and must be enabled now.
    EXPECT_EQ(Items(frame->MenuBar()->OpenPopup(0))[1], (Row{"&New Hotspot", true}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ShellTest, LinkDialogsHaveThisProgramsLayout) {
    Start();
    const DialogTemplate* text = FindDialogTemplate(kQuorlin4LinkDialogs.text.dialog);
    const DialogTemplate* list = FindDialogTemplate(kQuorlin4LinkDialogs.list.dialog);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::make_pair(text->cx, text->cy), std::make_pair(189, 89));
    EXPECT_EQ(std::make_pair(list->cx, list->cy), std::make_pair(336, 153));
    EXPECT_EQ(list->caption, "Edit Hotspot");
    EXPECT_EQ(kQuorlin4LinkDialogs.list.listBox, 1002u);
    EXPECT_EQ(kQuorlin4LinkDialogs.list.deleteButton, 1001u);
    // Asserted before controls 1 and 3 are indexed. The ids in kQuorlin4LinkDialogs must name the
    // same controls as the template: index 1 is the list box, which has no text, and index 3 is
    // Delete.
    ASSERT_EQ(list->controls.size(), 5u);
    EXPECT_EQ(list->controls[1].id, kQuorlin4LinkDialogs.list.listBox);
    EXPECT_EQ(list->controls[3].id, kQuorlin4LinkDialogs.list.deleteButton);
    std::vector<std::string> labels;
    for (const auto& c : list->controls) labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Select a hotspot to edit or delete:", "", "Edit", "Delete",
                                                "Cancel"}));
}

}  // namespace
}  // namespace q4test
