// "POLYHOTS.DAT" byte by byte after what the user does.

#include <climits>

#include "platform/ui/test_typing.h"
#include "quorlin4_fixture.h"

namespace q4test {
namespace {

using RecordsTest = Quorlin4Test;
using Texts = std::vector<std::string>;

// Works quorlin4 through its menus, mouse and dialogs and compares its data file with records
// built by hand. A test puts a file in place or lets the program create one, opens a picture,
// enters a polygon or loads a record, then saves or deletes. Where a save goes depends on what
// came before: a record loaded for editing is rewritten, otherwise a free record is filled,
// otherwise one is appended. Prepared files are written before the program starts, because
// starting creates a missing one.
TEST_F(RecordsTest, MissingFileIsCreatedEmptyAndTheFirstSaveWritesRecordZero) {
    Start();
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / kLinkFileName));
    EXPECT_TRUE(DataFile().empty());
    WritePicture("pic.bmp");
    ASSERT_TRUE(Open("pic.bmp"));
    EnterPolygon(kTriangle);
    SaveHotspot("first link");
    EXPECT_EQ(DataFile(), Record("pic.bmp", "first link", kTriangle));
    // A save empties the current hotspot as well as writing it, so nothing of it can slip into the
    // next record.
    EXPECT_EQ(doc->m_current.pointCount, 0);
    EXPECT_EQ(doc->m_current.PictureName(), "");
    EXPECT_EQ(doc->m_current.LinkText(), "");
    EXPECT_FALSE(doc->m_regionValid);
    EXPECT_EQ(doc->m_mode, HotspotMode::none) << "after an append";
    Click({30, 30});
    EXPECT_EQ(doc->m_current.pointCount, 0) << "clicks do nothing until Define";
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(RecordsTest, ThreeOnOnePictureAndTwoOnAnotherAreListedInFileOrder) {
    WritePicture("b.bmp");
    StartWithPicture("a.bmp");
    for (const char* link : {"a1", "a2", "a3"}) {
        ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
        EnterPolygon(kTriangle);
        SaveHotspot(link);
    }
    ASSERT_TRUE(Open("b.bmp"));
    for (const char* link : {"b1", "b2"}) {
        EnterPolygon(kSquare);
        SaveHotspot(link);
    }
    const Bytes file = DataFile();
    ASSERT_EQ(file.size(), 5 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 2), Record("a.bmp", "a3", kTriangle));
    EXPECT_EQ(RecordAt(file, 4), Record("b.bmp", "b2", kSquare));
    EXPECT_EQ(ListedLines(), (Texts{"b.bmp: b1", "b.bmp: b2"}));
    EXPECT_EQ(doc->m_listRecords, (std::vector<std::uint32_t>{3, 4}));
    ASSERT_TRUE(Open("a.bmp"));
    EXPECT_EQ(ListedLines(), (Texts{"a.bmp: a1", "a.bmp: a2", "a.bmp: a3"}));
    EXPECT_EQ(doc->m_listRecords, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(dialogCaptions.back(), "Edit Hotspot");
}

TEST_F(RecordsTest, AnEditedFirstRecordIsRewrittenInPlace) {
    WriteDataFile(Concat({Record("pic.bmp", "old", kSquare), Record("pic.bmp", "other", kTriangle)}));
    StartWithPicture();
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    // Record 0 is a record like the others, so "no record being edited" is an empty optional and
    // not the number 0.
    EXPECT_EQ(doc->m_editRecord, std::optional<std::uint32_t>(0));
    EXPECT_EQ(CurrentPoints(), kSquare);
    EXPECT_TRUE(doc->m_regionValid);
    EXPECT_EQ(doc->m_mode, HotspotMode::define);
    EXPECT_EQ(Screen().At(35, 10), Inverted(35, 10)) << "the loaded outline is shown";
    ThenLinkTextReplacing("old", "new");
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(DataFile(), Concat({Record("pic.bmp", "new", kSquare), Record("pic.bmp", "other", kTriangle)}));
    EXPECT_EQ(doc->m_editRecord, std::nullopt);
    EXPECT_EQ(doc->m_mode, HotspotMode::none) << "after a rewrite";
    // {35, 10} is on the top edge of the square, so its return to the picture's own colour shows
    // that the save took the outline off.
    EXPECT_EQ(Screen().At(35, 10), Shown(35, 10));
}

TEST_F(RecordsTest, FreeRecordsAreReusedWithTheModeKeptAndThenSavesAppend) {
    // A free record is one with an empty picture name, whatever its link text and points still
    // hold. A deleted one has twelve spaces as its name, which is not empty, so it does not count
    // as free.
    const Bytes free = Record("", "left over", kSquare);
    const Bytes deleted = Concat({Bytes(12, ' '), Bytes(kRecordSize - 12, 0)});
    WriteDataFile(Concat({deleted, Record("x.bmp", "x", kSquare), free, free}));
    StartWithPicture();
    // The file starts with records 2 and 3 free. The first round fills record 2 and the second
    // record 3, so the length stays at four records.
    for (HotspotMode mode : {HotspotMode::test, HotspotMode::define}) {
        ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
        EnterPolygon(kTriangle);
        if (mode == HotspotMode::test) {
            ASSERT_TRUE(Choose(ID_MODE_TEST));
        }
        SaveHotspot(mode == HotspotMode::test ? "in test" : "in define");
        // Filling a free record leaves the mode alone, whereas the append at the end of this test
        // sets it to none.
        EXPECT_EQ(doc->m_mode, mode);
        EXPECT_EQ(doc->m_current.pointCount, 0);
        EXPECT_FALSE(doc->m_regionValid);
        // The mode may still be test at this point, but the command is off because the save left
        // no region to test.
        EXPECT_FALSE(Enabled(ID_MODE_TEST));
    }
    Bytes file = DataFile();
    ASSERT_EQ(file.size(), 4 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 0), deleted) << "a deleted record is never reused";
    EXPECT_EQ(RecordAt(file, 2), Record("pic.bmp", "in test", kTriangle));
    EXPECT_EQ(RecordAt(file, 3), Record("pic.bmp", "in define", kTriangle));
    // Still in Define: the next polygon starts with a click, and its save appends.
    for (CPoint p : kSquare) Click(p);
    RightClick(kSquare.back());
    EXPECT_TRUE(doc->m_regionValid);
    SaveHotspot("appended");
    EXPECT_EQ(doc->m_mode, HotspotMode::none);
    file = DataFile();
    // No free record is left, so the file grows from four records to five.
    ASSERT_EQ(file.size(), 5 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 4), Record("pic.bmp", "appended", kSquare));
}

TEST_F(RecordsTest, DeleteKeepsTheLengthMarksTheNameAndTheNextSaveAppends) {
    Bytes file;
    for (int i = 0; i < 5; ++i) {
        Bytes r = Record(i < 3 ? "pic.bmp" : "b.bmp", "link " + std::to_string(i), kTriangle);
        file.insert(file.end(), r.begin(), r.end());
    }
    WriteDataFile(file);
    StartWithPicture();
    ThenPickLine(1, kQuorlin4LinkDialogs.list.deleteButton);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_TRUE(boxes.Texts().empty()) << "a delete ends the dialog without a word";
    Bytes after = DataFile();
    ASSERT_EQ(after.size(), file.size());
    for (std::size_t i = 1060; i < 1072; ++i) EXPECT_EQ(after[i], ' ') << i;
    EXPECT_EQ(after[1072], 0);
    // The 13 changed bytes, twelve spaces and the zero after them, are carried into the expected
    // file. Comparing the whole files then shows that the link text, the points and the other
    // records were left alone.
    std::copy(after.begin() + 1060, after.begin() + 1073, file.begin() + 1060);
    EXPECT_EQ(after, file) << "nothing else changed";
    EXPECT_EQ(ListedLines(), (Texts{"pic.bmp: link 0", "pic.bmp: link 2"}));
    EnterPolygon(kSquare);
    SaveHotspot("appended");
    after = DataFile();
    // The deleted record is not filled again, so the save makes a sixth one.
    ASSERT_EQ(after.size(), 6 * kRecordSize);
    EXPECT_EQ(RecordAt(after, 5), Record("pic.bmp", "appended", kSquare));
}

TEST_F(RecordsTest, EditingWithoutAChoiceSaysNothingSelectedAndCancelSaysNothing) {
    WriteDataFile(Record("pic.bmp", "a", kSquare));
    StartWithPicture();
    Then([](CDialog& d) { ClickControl(&d, IDCANCEL); });
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    EXPECT_TRUE(boxes.Texts().empty());
    Then([](CDialog& d) { ClickControl(&d, IDOK); });
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    Then([](CDialog& d) { ClickControl(&d, kQuorlin4LinkDialogs.list.deleteButton); });
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    // The recorder is not emptied between the three commands, so two texts mean that the cancel
    // added none. Edit and Delete each have their own words for a missing choice.
    EXPECT_EQ(boxes.Texts(), (Texts{"Nothing Selected", "No link selected"}));
    EXPECT_EQ(DataFile(), Record("pic.bmp", "a", kSquare));
    EXPECT_EQ(doc->m_current.pointCount, 0);
}

// Mend: a record whose point count is no polygon's is never loaded.
TEST_F(RecordsTest, ARecordWithAnImpossiblePointCountCannotBeLoadedAndChangesNothing) {
    // The points begin at byte 260 and take 8 bytes each, so 100 of them end at 260 + 800 = 1060,
    // the size of a record. The counts 2 and 101 lie just outside the range from 3 to 100; the
    // others are zero, negative or the extremes of the type.
    for (std::int32_t count : {0, 2, 101, -1, INT_MAX, INT_MIN}) {
        Bytes bad = Record("pic.bmp", "bad", kTriangle);
        PutInt32(bad, 256, count);
        WriteDataFile(Concat({Record("pic.bmp", "good", kSquare), bad}));
        StartWithPicture();
        // A polygon is closed before the bad record is chosen, so that a load which replaced
        // anything before it failed would show in the points or on the screen.
        EnterPolygon(kTriangle);
        const Surface closed = Screen();
        boxes.Clear();
        ThenPickLine(1);
        ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
        EXPECT_EQ(boxes.Texts(), Texts{"Could not create region."}) << count;
        EXPECT_EQ(CurrentPoints(), kTriangle) << count;
        EXPECT_TRUE(doc->m_regionValid);
        EXPECT_EQ(doc->m_editRecord, std::nullopt);
        EXPECT_TRUE(SameSurface(Screen(), closed)) << count;
        // The failed load left no record being edited. Had it kept number 1, this save would
        // overwrite the bad record instead of adding a third.
        SaveHotspot("mine");
        ASSERT_EQ(DataFile().size(), 3 * kRecordSize) << "the save appends, the bad record is left alone";
        EXPECT_EQ(RecordAt(DataFile(), 1), bad);
        // The program is ended and destroyed within the loop, so that the next round can write its
        // own data file and start again from it.
        app->ExitInstance();
        app.reset();
    }
}

// Mend: New Hotspot and another picture forget the record being edited.
TEST_F(RecordsTest, NewHotspotAndAnotherPictureForgetTheRecordBeingEdited) {
    WritePicture("second.bmp");
    for (bool newHotspot : {true, false}) {
        const Bytes original = Record("pic.bmp", "keep me", kSquare);
        WriteDataFile(original);
        StartWithPicture();
        ThenPickLine(0);
        ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
        ASSERT_EQ(doc->m_editRecord, std::optional<std::uint32_t>(0));
        if (newHotspot) {
            ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
        } else {
            ASSERT_TRUE(Open("second.bmp"));
        }
        // If the number 0 were kept, the save below would rewrite the original record, and the
        // file would stay at one record instead of growing to two.
        EXPECT_EQ(doc->m_editRecord, std::nullopt);
        EnterPolygon(kTriangle);
        SaveHotspot("new one");
        const Bytes file = DataFile();
        ASSERT_EQ(file.size(), 2 * kRecordSize) << newHotspot;
        EXPECT_EQ(RecordAt(file, 0), original) << newHotspot;
        // The new record carries the name of the picture open at the time of the save, which
        // differs between the two rounds.
        EXPECT_EQ(RecordAt(file, 1), Record(newHotspot ? "pic.bmp" : "second.bmp", "new one", kTriangle));
        app->ExitInstance();
        app.reset();
    }
}

TEST_F(RecordsTest, ALinkTextOf127CharactersIsSavedWholeAndThe128thRefused) {
    StartWithPicture();
    EnterPolygon(kTriangle);
    // The link text has bytes 128 to 255 of the record, 128 in all. With the closing zero that
    // leaves room for 127 characters.
    const std::string text(127, 'k');
    Then([&text](CDialog& d) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kQuorlin4LinkDialogs.text.edit));
        edit->SetWindowText(text);
        SendKey(edit, 'z');
        EXPECT_EQ(edit->GetWindowText(), text);
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(DataFile(), Record("pic.bmp", text, kTriangle));
}

// Mend: texts are bounded by their fields, and long titles are cut alike
// when saved and when matched.
TEST_F(RecordsTest, LongTitlesAreCutTo127BytesAndStillMatchUnterminatedTextsAreBounded) {
    Bytes unterminated = Record("", "", kSquare);
    // Bytes 0 to 255 are the name and the link text together, so neither field contains a zero to
    // stop at. This name matches no open picture, and the record must not be listed.
    std::fill(unterminated.begin(), unterminated.begin() + 256, 'q');
    // The name is 130 + 4 = 134 bytes long. Its first 127 are all 'n', so the extension is lost in
    // the cut.
    const std::string longName = std::string(130, 'n') + ".bmp";
    Bytes unterminatedOfThisPicture = Record(longName.substr(0, 127), "", kSquare);
    // The fill starts at byte 127, where the name's closing zero was, and runs to the end of the
    // link text. The picture must still match, and the list shows 127 'r' although the field holds
    // 128.
    std::fill(unterminatedOfThisPicture.begin() + 127, unterminatedOfThisPicture.begin() + 256, 'r');
    WriteDataFile(Concat({unterminated, unterminatedOfThisPicture}));
    StartWithPicture(longName);
    EXPECT_EQ(ListedLines(), Texts{longName.substr(0, 127) + ": " + std::string(127, 'r')});
    ASSERT_TRUE(Choose(ID_FILE_NEWHOTSPOT));
    EnterPolygon(kTriangle);
    SaveHotspot("long");
    const Bytes file = DataFile();
    ASSERT_EQ(file.size(), 3 * kRecordSize);
    EXPECT_EQ(RecordAt(file, 2), Record(longName.substr(0, 127), "long", kTriangle));
}

// Files of the classic programs hold Windows-1252: shown as such in the
// list and offered so in the dialog, which takes only what its field holds.
TEST_F(RecordsTest, Windows1252TextsAreShownAsSuchAndTheLinkTakes127Bytes) {
    WriteDataFile(Record("caf\xE9.bmp", "\x93quoted\x94", kSquare));
    StartWithPicture("caf\xC3\xA9.bmp");
    EXPECT_EQ(ListedLines(), Texts{"caf\xC3\xA9.bmp: \xE2\x80\x9Cquoted\xE2\x80\x9D"});
    ThenPickLine(0);
    ASSERT_TRUE(Choose(ID_EDIT_HOTSPOTS));
    std::string offered, typed;
    Then([&](CDialog& d) {
        auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kQuorlin4LinkDialogs.text.edit));
        offered = edit->GetWindowText();
        edit->SetWindowText(std::string(125, 'k'));
        // The caret is moved to the end first, so that the typed characters come after the 125
        // already there.
        SendKey(edit, VK_END);
        TypeText(edit, "\xC3\xA9\xE2\x82\xAC!");  // é fits; nothing after it does
        typed = edit->GetWindowText();
        ClickControl(&d, IDOK);
    });
    ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    EXPECT_EQ(offered, "\xE2\x80\x9Cquoted\xE2\x80\x9D");
    // The limit counts bytes, not characters: 125 + 2 for the accented letter makes 127. By
    // characters it would be only 126, and the exclamation mark would still have gone in.
    EXPECT_EQ(typed, std::string(125, 'k') + "\xC3\xA9");
    // The loaded record was number 0 and is rewritten in place, so its link text is found at the
    // field's offset from the start of the file.
    EXPECT_EQ(ReadRecordText(DataFile().data() + kLinkTextOffset), typed);
}

}  // namespace
}  // namespace q4test

namespace q4test {
namespace {

// The data file renamed away while the program holds it: No keeps the
// polygon and writes nothing; Yes writes a new file under the name with
// every record held, other pictures' included, then the polygon. Deleting
// through the list asks the same.
TEST_F(RecordsTest, AFileGoneFromItsNameIsWrittenOnlyAfreshAndOnlyWhenTold) {
    const Bytes other = Record("other.bmp", "elsewhere", kSquare);
    WriteDataFile(other);
    StartWithPicture();
    const std::filesystem::path data = folder.Path() / kLinkFileName;
    std::filesystem::rename(data, folder.Path() / "OLD.DAT");

    EnterPolygon(kTriangle);
    {
        // The inner braces end this recorder, and its No, before the one that answers Yes is made.
        MessageBoxRecorder no(IDNO);
        SaveHotspot("first");
        ASSERT_EQ(no.Texts().size(), 1u);
        EXPECT_NE(no.Texts()[0].find("\"POLYHOTS.DAT\" was deleted or replaced"), std::string::npos)
            << no.Texts()[0];
    }
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(CurrentPoints(), kTriangle) << "the polygon is still the current one";
    {
        MessageBoxRecorder yes(IDYES);
        // The same save can simply be repeated, since the No left the polygon current.
        SaveHotspot("first");
        EXPECT_EQ(yes.Texts().size(), 1u);
    }
    EXPECT_EQ(DataFile(), Concat({other, Record("pic.bmp", "first", kTriangle)}));
    EXPECT_EQ(FileBytes("OLD.DAT"), other) << "the renamed file is not written on";

    std::filesystem::remove(data);
    {
        MessageBoxRecorder no(IDNO);
        ThenPickLine(0, kQuorlin4LinkDialogs.list.deleteButton);
        Choose(ID_EDIT_HOTSPOTS);
        EXPECT_EQ(no.Texts().size(), 1u) << "a delete asks too";
    }
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
}  // namespace q4test
