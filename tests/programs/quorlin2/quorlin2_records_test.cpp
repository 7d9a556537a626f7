// "IMAGLINK.DAT" byte by byte after what the user does.

#include "platform/ui/test_typing.h"
#include "quorlin2_fixture.h"

namespace q2test {
namespace {

using RecordsTest = Quorlin2Test;

// Opening a picture is enough to create the data file, but Edit Hotspots stays off until the file
// holds a record.
TEST_F(RecordsTest, FreshFolderGetsAnEmptyFileAndSavesWriteWholeRecords) {
    StartWithPicture();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / kLinkFileName));
    EXPECT_TRUE(DataFile().empty());
    EXPECT_FALSE(Enabled(ID_EDIT_HOTSPOTS));
    // Dragged up and to the left on purpose: the corners are stored in the order they were
    // dragged, so left 50 stays greater than right 10.
    Drag({50, 40}, {10, 12});
    SaveHotspot("http://example/one");
    ASSERT_EQ(DataFile(), Record("pic.bmp", "http://example/one", {50, 40, 10, 12}));
    EXPECT_TRUE(Enabled(ID_EDIT_HOTSPOTS));
    // The save reset the current record; saving again writes a zero rectangle.
    SaveHotspot("two");
    // The second save appends, as the first one left no record being edited: 2 × 272 = 544 bytes.
    ASSERT_EQ(DataFile().size(), 2 * kRecordSize);
    EXPECT_EQ(RecordAt(DataFile(), 1), Record("pic.bmp", "two", {0, 0, 0, 0}));
}

// Record number 0 is a real record and must not be taken for "none being edited"; otherwise the
// save would append a third record instead of rewriting the first.
TEST_F(RecordsTest, EditingRecordZeroRewritesItInPlace) {
    WriteDataFile(Concat({Record("pic.bmp", "old", {1, 2, 3, 4}), Record("pic.bmp", "keep", {5, 6, 7, 8})}));
    StartWithPicture();
    ASSERT_TRUE(Enabled(ID_EDIT_HOTSPOTS));
    // The answer to the list dialog is set up first, because the command below runs the dialog to
    // its end before it returns.
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{1, 2, 3, 4}));
    Drag({10, 10}, {20, 30});
    ThenLinkTextReplacing("old", "new");
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    Bytes file = DataFile();
    ASSERT_EQ(file.size(), 2 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 0), Record("pic.bmp", "new", {10, 10, 20, 30}));
    EXPECT_EQ(RecordAt(file, 1), Record("pic.bmp", "keep", {5, 6, 7, 8}));
    // With the number forgotten, the next save goes to a free or new record instead of over record
    // 0.
    EXPECT_FALSE(doc->m_recordBeingEdited.has_value());
}

// Three kinds of record meet here: one deleted through the list, one all zero and so free, and one
// in use. Only the free one may take a new hotspot.
TEST_F(RecordsTest, DeletedRecordIsMarkedKeptAndNeverReusedWhileAFreeOneIs) {
    Bytes free(kRecordSize, 0);
    WriteDataFile(Concat({Record("pic.bmp", "a", {1, 1, 2, 2}), free, Record("pic.bmp", "b", {3, 3, 4, 4})}));
    StartWithPicture();
    ThenPickLine(0, kQuorlin2LinkDialogs.list.deleteButton);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    Bytes file = DataFile();
    Bytes deleted = Record("pic.bmp", "a", {1, 1, 2, 2});
    // Deleting overwrites just the first 13 bytes, twelve blanks and a zero. The 7 letters of
    // "pic.bmp" vanish under them, while the link at byte 128 and the rectangle at byte 256 stay
    // as they were.
    std::fill(deleted.begin(), deleted.begin() + 12, ' ');
    deleted[12] = 0;
    EXPECT_EQ(RecordAt(file, 0), deleted);
    EXPECT_EQ(ListedLines(), std::vector<std::string>{"pic.bmp: b"});
    // This save must land in record 1, so the file keeps its three records.
    Drag({10, 10}, {20, 20});
    SaveHotspot("into the free one");
    ASSERT_EQ(DataFile().size(), 3 * kRecordSize);
    EXPECT_EQ(RecordAt(DataFile(), 1), Record("pic.bmp", "into the free one", {10, 10, 20, 20}));
    // No free record is left now. The deleted record 0 is passed over and the file grows to four;
    // the rectangle is zero because nothing was dragged since the last save.
    SaveHotspot("appended");
    ASSERT_EQ(DataFile().size(), 4 * kRecordSize);
    EXPECT_EQ(RecordAt(DataFile(), 0), deleted);
    EXPECT_EQ(RecordAt(DataFile(), 3), Record("pic.bmp", "appended", {0, 0, 0, 0}));
}

TEST_F(RecordsTest, ListShowsOnlyThisPictureCaseSensitiveAndEqualLinesLeadToTheirOwnRecords) {
    WriteDataFile(Concat({Record("PIC.BMP", "other case", {}), Record("pic.bmp", "same", {1, 1, 5, 5}),
                          Record("other.bmp", "other", {}), Record("pic.bmp", "same", {7, 7, 9, 9})}));
    StartWithPicture();
    EXPECT_EQ(ListedLines(), (std::vector<std::string>{"pic.bmp: same", "pic.bmp: same"}));
    EXPECT_EQ(doc->m_listRecords, (std::vector<std::uint32_t>{1, 3}));
    // The second of two identical lines must load record 3 with {7, 7, 9, 9}; a search by the
    // line's text would find record 1 instead.
    ThenPickLine(1);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{7, 7, 9, 9}));
}

TEST_F(RecordsTest, NoLinkSelectedKeepsTheListOpenAndWritesNothing) {
    WriteDataFile(Record("pic.bmp", "a", {1, 1, 2, 2}));
    StartWithPicture();
    bool stillOpen = false;
    Then([&](CDialog& d) {
        // Delete is pressed with no line selected. Whether the dialog is still open has to be read
        // before Cancel, which ends it.
        ClickControl(&d, kQuorlin2LinkDialogs.list.deleteButton);
        stillOpen = !d.IsEnded();
        ClickControl(&d, IDCANCEL);
    });
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_TRUE(stillOpen);
    // At least one box, not exactly one, since the Cancel that closes the list brings up a box of
    // its own.
    ASSERT_GE(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "No link selected");
    EXPECT_NE(boxes.Boxes()[0].owner, nullptr) << "owned by the dialog";
    EXPECT_EQ(DataFile(), Record("pic.bmp", "a", {1, 1, 2, 2}));
}

// The link field has 128 bytes and the last is kept for the zero, so 127 is the most a link can
// have.
TEST_F(RecordsTest, LinkTextTakes127CharactersAndRefusesThe128th) {
    StartWithPicture();
    Drag({10, 10}, {20, 20});
    std::string typed;
    Then([&](CDialog& d) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kQuorlin2LinkDialogs.text.edit));
        edit->SetWindowText(std::string(126, 'x'));
        // The caret goes behind the 126 characters, so that Y becomes the 127th and is taken, and
        // Z would be the 128th and is refused.
        edit->SetSel(126, 126);
        SendKey(edit, 'Y');
        SendKey(edit, 'Z');
        typed = edit->GetWindowText();
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    std::string want = std::string(126, 'x') + "Y";
    EXPECT_EQ(typed, want);
    EXPECT_EQ(DataFile(), Record("pic.bmp", want, {10, 10, 20, 20}));
}

// Mend: the control counted characters, the field bytes; 127 × "é" was
// saved as 63 of them.
TEST_F(RecordsTest, LinkTextTakesWhatFitsIn127BytesAndSavesItWhole) {
    // Two bytes in UTF-8, so 63 of them make 126. A 64th would need 128 bytes and is refused
    // whole, never split in half.
    const std::string e = "\xC3\xA9";
    std::string typed;
    std::string sixtyThree;
    for (int i = 0; i < 63; ++i) sixtyThree += e;
    StartWithPicture();
    Drag({10, 10}, {20, 20});
    Then([&](CDialog& d) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kQuorlin2LinkDialogs.text.edit));
        for (int i = 0; i < 127; ++i) TypeText(edit, e);
        TypeText(edit, "!");  // the one byte left
        // The text is at 127 bytes by now, so even a character of one byte is refused.
        TypeText(edit, "?");
        typed = edit->GetWindowText();
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(typed, sixtyThree + "!");
    EXPECT_EQ(DataFile(), Record("pic.bmp", sixtyThree + "!", {10, 10, 20, 20}));
    // Typing past the limit is refused without a message.
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A 1252 link of 127 "é" is 254 bytes as shown: OK says so and keeps the
// dialog open rather than cut it.
TEST_F(RecordsTest, ALinkTooLongForTheFieldIsRefusedOnOkNotCut) {
    // On disk each character is one byte and the text fits its field exactly; it doubles in size
    // only when converted for the dialog.
    WriteDataFile(Record("pic.bmp", std::string(127, '\xE9'), {1, 2, 3, 4}));
    StartWithPicture();
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    Drag({10, 10}, {20, 30});
    std::string shown;
    bool stayedOpen = false;
    Then([&](CDialog& d) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kQuorlin2LinkDialogs.text.edit));
        shown = edit->GetWindowText();
        ClickControl(&d, IDOK);
        // Read between the two clicks on OK: the first must leave the dialog open, and the second,
        // with a text of 5 bytes, lets the save go through.
        stayedOpen = !d.IsEnded();
        edit->SetWindowText("caf\xC3\xA9");
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    std::string all;
    for (int i = 0; i < 127; ++i) all += "\xC3\xA9";
    EXPECT_EQ(shown, all);
    EXPECT_TRUE(stayedOpen);
    // One box for two clicks on OK: the short text is accepted without a message.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("127 bytes"), std::string::npos) << boxes.Texts()[0];
    // Behind the new text's zero the record keeps what it held.
    const std::string stored = std::string("caf\xC3\xA9\0", 6) + std::string(121, '\xE9');
    // The 6 bytes of text and zero and the 121 old ones make 127, so the last byte of the field is
    // the zero it had before.
    EXPECT_EQ(DataFile(), Record("pic.bmp", stored, {10, 10, 20, 30}));
}

// Files of the classic programs and of other writers: names and links in
// Windows-1252, and texts that fill their field without a zero.
TEST_F(RecordsTest, ListShowsWindows1252AndUnterminatedTextsBoundedToTheField) {
    // At 134 bytes the title is longer than the name field, so it can match the record below only
    // when both are cut to 127.
    const std::string title = std::string(130, 'n') + ".bmp";
    Bytes filled = Record("", "", {5, 5, 6, 6});
    // Both text fields are filled to their last byte, without a zero. A reader that looked for one
    // would run from the name into the link and on into the rectangle.
    std::fill(filled.begin(), filled.begin() + 128, 'n');
    std::fill(filled.begin() + 128, filled.begin() + 256, 'l');
    WriteDataFile(Concat({Record("caf\xE9.bmp", "\x80 \x81", {1, 1, 2, 2}), filled}));
    WritePicture(title);
    StartWithPicture("caf\xC3\xA9.bmp");
    // Byte 0x80 is the euro sign in Windows-1252. Byte 0x81 has no character there and is shown as
    // the replacement character U+FFFD.
    EXPECT_EQ(ListedLines(), std::vector<std::string>{"caf\xC3\xA9.bmp: \xE2\x82\xAC \xEF\xBF\xBD"});
    ASSERT_TRUE(Open(title));
    EXPECT_EQ(ListedLines(), std::vector<std::string>{std::string(127, 'n') + ": " + std::string(127, 'l')});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RecordsTest, TypingAtOnceFillsTheLinkTextAndEnterOnAFocusedCancelCancels) {
    StartWithPicture();
    struct Row {
        unsigned focus;  // 0: where the dialog put it
        Bytes saved;
    };
    // The cancelled row comes first, while the file is still empty; after the other row the file
    // would hold a record and the empty comparison would fail.
    const Row rows[] = {
        {IDCANCEL, {}},
        {0, Record("pic.bmp", "AB", {10, 10, 20, 20})},
    };
    for (const auto& row : rows) {
        Drag({10, 10}, {20, 20});
        Then([&](CDialog& d) {
            ActivateWindow(&d);
            // The keys go to whatever has the focus, so "AB" reaches the record only if the dialog
            // opens with the focus in the link text.
            SendKeyToFocus(&d, 'A');
            SendKeyToFocus(&d, 'B');
            if (row.focus) d.GetDlgItem(row.focus)->SetFocus();
            SendKeyToFocus(&d, VK_RETURN);
        });
        ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
        EXPECT_EQ(DataFile(), row.saved) << "focus on " << row.focus;
    }
}

// Mend: a second picture must not inherit the record being edited.
TEST_F(RecordsTest, OpeningAnotherPictureForgetsTheRecordBeingEdited) {
    // Record 0 is loaded for editing before the second picture is opened. If its number outlived
    // the change, the save below would overwrite it.
    WriteDataFile(Record("pic.bmp", "of the first", {1, 1, 9, 9}));
    WritePicture("second.bmp", 40, 30);
    StartWithPicture();
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    ASSERT_TRUE(Open("second.bmp"));
    EXPECT_EQ(frame->GetWindowText(), "second.bmp - quorlin2");
    // The last pixel of the 40 by 30 picture, and below it the first one past its right edge,
    // which must be background again.
    EXPECT_EQ(Screen().At(39, 29), Shown(39, 29));
    EXPECT_EQ(Screen().At(40, 29), PixelFromRgb(255, 255, 255)) << "the first picture is gone";
    Drag({2, 2}, {8, 8});
    SaveHotspot("of the second");
    Bytes file = DataFile();
    ASSERT_EQ(file.size(), 2 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 0), Record("pic.bmp", "of the first", {1, 1, 9, 9}));
    EXPECT_EQ(RecordAt(file, 1), Record("second.bmp", "of the second", {2, 2, 8, 8}));
}

TEST_F(RecordsTest, FileShorterThanARecordLeavesEditingOffUntilTheFirstSave) {
    // One byte less than a record, so there is no whole record to edit. The first save starts at
    // byte 0 and covers the fragment, which leaves exactly 272 bytes.
    WriteDataFile(Bytes(271, 'p'));
    StartWithPicture();
    EXPECT_FALSE(Enabled(ID_EDIT_HOTSPOTS));
    Drag({10, 10}, {20, 20});
    SaveHotspot("x");
    EXPECT_TRUE(Enabled(ID_EDIT_HOTSPOTS));
    EXPECT_EQ(DataFile(), Record("pic.bmp", "x", {10, 10, 20, 20}));
}

// Mend: texts are bounded by their fields, and long titles are cut alike
// when saved and when matched.
TEST_F(RecordsTest, LongTitlesAreCutTo127BytesAndStillMatchUnterminatedTextsAreBounded) {
    Bytes unterminated = Record("", "", {});
    // Name and link filled without any zero. The record is in use, so the save has to append
    // behind it and not take its place.
    std::fill(unterminated.begin(), unterminated.begin() + 256, 'q');
    const std::string longName = std::string(130, 'n') + ".bmp";
    WriteDataFile(unterminated);
    StartWithPicture(longName);
    Drag({10, 10}, {20, 20});
    SaveHotspot("long");
    Bytes file = DataFile();
    ASSERT_EQ(file.size(), 2 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 1), Record(longName.substr(0, 127), "long", {10, 10, 20, 20}));
    EXPECT_EQ(ListedLines(), std::vector<std::string>{longName.substr(0, 127) + ": long"});
}

}  // namespace
}  // namespace q2test

namespace q2test {
namespace {

// The data file deleted or renamed away while the program holds it: nothing
// goes into the file held without the user's word; told to, the program
// writes a new file under the name with every record held, other pictures'
// included, then the change, and holds the new one from then on.
TEST_F(RecordsTest, ASaveIntoAFileGoneFromItsNameIsRefusedUnlessANewOneIsWritten) {
    const Bytes other = Record("other.bmp", "elsewhere", {1, 1, 5, 5});
    const Bytes first = Record("pic.bmp", "first", {2, 2, 9, 9});
    WriteDataFile(Concat({other, first}));
    StartWithPicture();
    const std::filesystem::path data = folder.Path() / kLinkFileName;

    // The name goes while the program still has the file open, so a save cannot rely on its open
    // file alone.
    std::filesystem::remove(data);
    {
        MessageBoxRecorder no(IDNO);
        Drag({10, 10}, {30, 20});
        SaveHotspot("second");
        ASSERT_EQ(no.Texts().size(), 1u);
        EXPECT_NE(no.Texts()[0].find("was deleted or replaced"), std::string::npos) << no.Texts()[0];
        // The count covers both records held, the one of the other picture too.
        EXPECT_NE(no.Texts()[0].find("the 2 records"), std::string::npos) << no.Texts()[0];
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing written on No";
    // A refused save keeps the rectangle, which is why the same hotspot can be saved below without
    // a new drag.
    EXPECT_EQ(doc->GetHotspotRect(), (CRect{10, 10, 30, 20})) << "the hotspot is still the current one";

    // That a file exists under the name is not enough: this one is not the file held, so the
    // question must come again.
    folder.Write(kLinkFileName, Bytes{});  // a stranger's file under the name
    const std::filesystem::path renamed = folder.Path() / "OLD.DAT";
    {
        MessageBoxRecorder yes(IDYES);
        SaveHotspot("second");
        EXPECT_EQ(yes.Texts().size(), 1u);
    }
    // The two records held come first in their old order, then the new one.
    EXPECT_EQ(DataFile(), Concat({other, first, Record("pic.bmp", "second", {10, 10, 30, 20})}));

    // After the rename the file held lives on as OLD.DAT. It must stay at its three records while
    // the third hotspot goes into a new file under the usual name.
    std::filesystem::rename(data, renamed);
    {
        MessageBoxRecorder yes(IDYES);
        Drag({40, 40}, {60, 50});
        SaveHotspot("third");
        EXPECT_EQ(yes.Texts().size(), 1u) << "the renamed file is not written on";
    }
    EXPECT_EQ(FileBytes("OLD.DAT"), Concat({other, first, Record("pic.bmp", "second", {10, 10, 30, 20})}));
    // Three records carried over and the new one.
    EXPECT_EQ(DataFile().size(), 4 * kRecordSize);
    EXPECT_EQ(RecordAt(DataFile(), 3), Record("pic.bmp", "third", {40, 40, 60, 50}));

    {
        // Nothing was moved or deleted since the last save, so this one must append without
        // asking.
        MessageBoxRecorder none;
        Drag({70, 40}, {80, 50});
        SaveHotspot("fourth");
        EXPECT_TRUE(none.Texts().empty()) << "the new file is the one held";
    }
    EXPECT_EQ(DataFile().size(), 5 * kRecordSize);
}

}  // namespace
}  // namespace q2test
