#pragma once
// The data file byte by byte where both editors must do the same: a file
// in use or unusable, a write that fails, a torn trailing piece, many
// records of one picture, Ctrl+S.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/ui/test_typing.h"
#include "tests/programs/hotspot_editors/editor_cases.h"
#include "tests/support/file_size_limit.h"

template <class T>
struct RecordFileTest : T {};
TYPED_TEST_SUITE_P(RecordFileTest);

// Mend: exclusive use; the second copy says so and works without the file.
TYPED_TEST_P(RecordFileTest, AFileInUseByAnotherCopyIsSaidAndSavingAndEditingStayOff) {
    const std::string name = this->ids.linkFileName;
    const auto held = this->OtherRecord("pic.bmp", "a");
    this->WriteDataFile(held);
    CFile other((this->folder.Path() / name).string(), CFile::modeReadWrite | CFile::shareExclusive);
    this->StartWithPicture();
    ASSERT_EQ(this->boxes.Texts().size(), 1u);
    EXPECT_NE(this->boxes.Texts()[0].find("in use"), std::string::npos) << this->boxes.Texts()[0];
    EXPECT_NE(this->boxes.Texts()[0].find(name), std::string::npos);
    this->MarkHotspot();
    EXPECT_TRUE(this->Enabled(this->ids.modeTest));
    EXPECT_FALSE(this->Enabled(this->ids.saveHotspot));
    EXPECT_FALSE(this->Enabled(this->ids.editHotspots));
    SendKey(this->view, 'S', FCONTROL);
    EXPECT_EQ(this->DataFile(), held);
}

// Mend: a file that can be neither opened nor created is reported at start.
TYPED_TEST_P(RecordFileTest, AnUnusableFileIsReportedAtStartAndThePictureSideStillWorks) {
    std::filesystem::create_directory(this->folder.Path() / this->ids.linkFileName);
    this->StartWithPicture();
    ASSERT_EQ(this->boxes.Texts().size(), 1u);
    EXPECT_NE(this->boxes.Texts()[0].find(this->ids.linkFileName), std::string::npos)
        << this->boxes.Texts()[0];
    EXPECT_EQ(this->boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(this->Screen().At(5, 5), Shown(5, 5));
    this->MarkHotspot();
    EXPECT_TRUE(this->HoldsMarkedHotspot());
    EXPECT_FALSE(this->Enabled(this->ids.saveHotspot));
    EXPECT_FALSE(this->Enabled(this->ids.editHotspots));
}

// Mend: a failing write says so and keeps the hotspot and its outline.
TYPED_TEST_P(RecordFileTest, AFailedWriteKeepsTheCurrentHotspot) {
    this->StartWithPicture();
    this->MarkHotspot();
    const Surface marked = this->Screen();
    {
        FileSizeLimit limit(100);  // less than one record
        ASSERT_TRUE(limit.IsSet());
        this->SaveHotspot("kept");
    }
    ASSERT_EQ(this->boxes.Texts().size(), 1u);
    EXPECT_NE(this->boxes.Texts()[0].find("could not be saved"), std::string::npos) << this->boxes.Texts()[0];
    EXPECT_TRUE(this->HoldsMarkedHotspot());
    EXPECT_EQ(this->CurrentLinkText(), "kept");
    EXPECT_TRUE(SameSurface(this->Screen(), marked)) << "its outline is still shown";
    this->SaveHotspot("kept");
    EXPECT_EQ(this->DataFile(), this->MarkedRecord("pic.bmp", "kept")) << "the retry writes the whole record";
}

// Mend: a torn trailing piece is no record; appends stay on whole records.
// The piece holds a name alone, or all but the last byte of a record.
TYPED_TEST_P(RecordFileTest, ATornTrailingPieceIsNeverListedAndAppendsLandOnWholeRecords) {
    for (std::size_t length : {std::size_t{100}, this->ids.recordSize - 1}) {
        SCOPED_TRACE(length);
        auto torn = this->OtherRecord("pic.bmp", "torn");
        torn.resize(length);
        this->WriteDataFile(Concat({this->OtherRecord("pic.bmp", "whole"), torn}));
        this->StartWithPicture();
        EXPECT_EQ(this->ListedLines(), std::vector<std::string>{"pic.bmp: whole"});
        this->MarkHotspot();
        this->SaveHotspot("next");
        const auto file = this->DataFile();
        ASSERT_EQ(file.size(), 2 * this->ids.recordSize);
        EXPECT_EQ(this->RecordAt(file, 1), this->MarkedRecord("pic.bmp", "next"));
        this->app->ExitInstance();
        this->app.reset();
    }
}

// Mend: more records of one picture than a fixed map would hold.
TYPED_TEST_P(RecordFileTest, EveryRecordOfThePictureIsListedHoweverMany) {
    typename TypeParam::Bytes file;
    for (int i = 0; i < 130; ++i) {
        const auto r = this->NthRecord("pic.bmp", "link " + std::to_string(i), i);
        file.insert(file.end(), r.begin(), r.end());
    }
    this->WriteDataFile(file);
    this->StartWithPicture();
    const std::vector<std::string> lines = this->ListedLines();
    ASSERT_EQ(lines.size(), 130u);
    EXPECT_EQ(lines[129], "pic.bmp: link 129");
    this->ThenPickLine(129);
    ASSERT_TRUE(this->Choose(this->ids.editHotspots));
    EXPECT_TRUE(this->HoldsNthHotspot(129));
}

// Mend: the document's save never writes the picture.
TYPED_TEST_P(RecordFileTest, CtrlSNeverWritesThePictureFile) {
    this->StartWithPicture();
    const auto picture = Picture24(120, 90);
    this->MarkHotspot();
    SendKey(this->view, 'S', FCONTROL);
    SendKey(this->view, 'S', FCONTROL);
    PumpEvents();
    EXPECT_EQ(this->FileBytes("pic.bmp"), picture);
    EXPECT_EQ(this->fileRequests.size(), 1u) << "only the Open asked for a file";
    EXPECT_TRUE(this->dialogCaptions.empty());
    EXPECT_TRUE(this->DataFile().empty());
    EXPECT_TRUE(this->boxes.Texts().empty());
}

REGISTER_TYPED_TEST_SUITE_P(RecordFileTest, AFileInUseByAnotherCopyIsSaidAndSavingAndEditingStayOff,
                            AnUnusableFileIsReportedAtStartAndThePictureSideStillWorks,
                            AFailedWriteKeepsTheCurrentHotspot,
                            ATornTrailingPieceIsNeverListedAndAppendsLandOnWholeRecords,
                            EveryRecordOfThePictureIsListedHoweverMany, CtrlSNeverWritesThePictureFile);
