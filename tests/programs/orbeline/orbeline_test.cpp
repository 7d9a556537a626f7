/*
 * Checks a dialog that sizes its window from a picture, draws the picture at the top left and, on
 * a click, copies the upper half of the client area onto the lower half. Each test writes a
 * picture, or leaves it out, before Run opens the dialog and passes it to a lambda that clicks,
 * resizes or uncovers the window. Expected colours are computed from pixel coordinates. The copy
 * exists only on the screen, so tests must take care when they let the window repaint.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "programs/orbeline/orbeline_app.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/dialog_program_checks.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

constexpr Pixel kFace = PixelFromRgb(192, 192, 192);

// The colour of picture pixel (x, y) in both test pictures.
std::uint32_t Rgb(int x, int y) {
    // Red grows by 7 a column and green by 5 a row, each wrapping at 256: Rgb(1, 2) is 0x070A40.
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}

// The pixel value is (x + y) & 0xFF, an index into a table of Rgb(i, i). Shown8 repeats this sum,
// so the two must change together.
Bytes Picture8(int w, int h) {
    bmp_test::BmpSpec spec;
    spec.width = w;
    spec.height = h;
    spec.bitsPerPixel = 8;
    for (int i = 0; i < 256; ++i) spec.table.push_back(Rgb(i, i));
    spec.bits = bmp_test::PackRows(w, h, 8, false,
                                   [](int x, int y) { return static_cast<std::uint32_t>((x + y) & 0xFF); });
    return bmp_test::WriteBmp(spec);
}

// This depth carries no colour table, which is what brings up the palette message.
Bytes Picture24(int w, int h) { return bmp_test::Picture24(w, h, Rgb); }

// At (100, 57) the index is 157; 157 * 7 and 157 * 5 wrap to 0x4B and 0x11, so the pixel is
// 0x4B1140 plus the opaque bits.
Pixel Shown8(int x, int y) {
    int i = (x + y) & 0xFF;
    return Rgb(i, i) | kOpaque;
}

// Each test runs in a folder of its own, as the program runs in its demo folder.
struct OrbelineTest : testing::Test {
    static void SetUpTestSuite() { RegisterOrbelineResources(); }
    void WritePicture(const Bytes& bytes) { folder.Write(kPictureFileName, bytes); }
    // Runs the program's dialog with `act` as the user.
    void Run(const std::function<void(COrbelineDlg&)>& act) {
        // DoModal calls this instead of waiting for input. It captures `act` by reference, so the
        // previous runner is restored before Run returns.
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            PumpEvents();
            act(static_cast<COrbelineDlg&>(d));
            d.EndDialog(IDOK);
            return IDOK;
        });
        COrbelineDlg dlg;
        dlg.DoModal();
        SetModalDialogRunner(previous);
    }
    static CRect Outer(CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return r;
    }
    static CRect Client(CWnd& w) {
        CRect r;
        w.GetClientRect(&r);
        return r;
    }

    TempFolder folder;
    MessageBoxRecorder boxes;
};

// The picture gives the outer size, frame and caption included: 320 wide and 2 * 200 = 400 high.
// The client is therefore narrower than the picture, and the last column checked is taken from the
// surface instead of being 319.
TEST_F(OrbelineTest, PictureSizesTheWindowToTwiceItsHeightCentredAndShowsAtTheTopLeft) {
    WritePicture(Picture8(320, 200));
    Run([](COrbelineDlg& d) {
        CRect outer = Outer(d);
        EXPECT_EQ(outer.Width(), 320);
        EXPECT_EQ(outer.Height(), 400);
        EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 320) / 2);
        EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
        const Surface& s = d.ClientSurface();
        for (CPoint p : {CPoint{0, 0}, CPoint{100, 57}, CPoint{s.Width() - 1, 199}})
            EXPECT_EQ(s.At(p.x, p.y), Shown8(p.x, p.y)) << p.x << "," << p.y;
        // Row 200 is the first one below the picture.
        EXPECT_EQ(s.At(5, 200), kFace);
        EXPECT_EQ(s.At(5, s.Height() - 1), kFace);
    });
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(OrbelineTest, ClickCopiesTheUpperHalfOntoTheLowerHalf) {
    WritePicture(Picture8(320, 200));
    Run([](COrbelineDlg& d) {
        // Gives a client of exactly 380 rows, with halves of 190. That is less than the picture's
        // 200 rows, so the copy must also overwrite picture rows 190 to 199.
        d.SetWindowPos(nullptr, 0, 0, 320, 380 + kCaptionHeight + 2 * kFrameBorder, SWP_NOMOVE);
        ASSERT_EQ(Client(d).Height(), 380);
        // The repaint after resizing has to be over before the snapshot, or a later paint could
        // wipe out the copy.
        PumpEvents();
        Surface before = d.ClientSurface();
        // No events are pumped after the click, since the copy has to be there without waiting for
        // a paint.
        SendLButtonDown(&d, {10, 10}, MK_LBUTTON);
        const Surface& s = d.ClientSurface();
        for (int y = 0; y < 380; ++y)
            for (int x = 0; x < s.Width(); x += 13) {
                // Row 200, for example, must now equal the former row 10.
                Pixel want = y < 190 ? before.At(x, y) : before.At(x, y - 190);
                ASSERT_EQ(s.At(x, y), want) << x << "," << y;
            }
        // What the user sees: the copy shows in the window at once.
        EXPECT_EQ(GrabWindow(&d).At(3, 190), before.At(3, 0));
    });
}

TEST_F(OrbelineTest, UncoveringTheLowerHalfShowsTheBackgroundAgainNotTheCopy) {
    WritePicture(Picture8(320, 200));
    Run([](COrbelineDlg& d) {
        PumpEvents();
        SendLButtonDown(&d, {1, 1}, MK_LBUTTON);
        CRect lower = Client(d);
        // The client is less than 400 rows high, so its lower half starts above row 200 and still
        // contains the end of the picture, such as row 199.
        lower.top = lower.Height() / 2;
        // Only the uncovered part is painted again, from the picture and the background; the copy
        // made by the click is not remembered.
        ExposeWindow(&d, lower);
        PumpEvents();
        const Surface& s = d.ClientSurface();
        EXPECT_EQ(s.At(7, 199), Shown8(7, 199)) << "the picture comes back";
        EXPECT_EQ(s.At(7, 250), kFace);
        EXPECT_EQ(s.At(7, s.Height() - 1), kFace);
    });
    EXPECT_TRUE(boxes.Texts().empty()) << "a paint that misses the picture is no failure";
}

TEST_F(OrbelineTest, PictureWithoutColourTableIsDrawnAfterOneMessage) {
    WritePicture(Picture24(120, 80));
    Run([](COrbelineDlg& d) {
        EXPECT_EQ(Outer(d).Height(), 160);
        // A second full paint must draw the picture again without repeating the message.
        d.Invalidate(true);
        PumpEvents();
        EXPECT_EQ(d.ClientSurface().At(33, 44), Rgb(33, 44) | kOpaque);
    });
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Error creating palette from DIB."});
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
}

TEST_F(OrbelineTest, UnusablePicturesLeaveTheTemplateSizeAndSaySo) {
    struct Row {
        const char* name;
        std::function<void(OrbelineTest&)> prepare;
        std::string message;
        // Whether the box belongs to the dialog: the message for a missing file has no owner, the
        // one for unreadable contents does.
        bool ownedByDialog;
    };
    const Row rows[] = {
        {"missing", [](OrbelineTest&) {}, "The file \"orbeline.bmp\" was not found.", false},
        {"not a picture",
         [](OrbelineTest& t) {
             t.WritePicture(Bytes{'G', 'I', 'F', '8', '9', 'a'});
         },
         "Error reading DIB file.", true},
        {"BM and nothing more",
         [](OrbelineTest& t) {
             // These 14 bytes are just the length of a bitmap file header, so the signature is
             // right but no picture header follows.
             t.WritePicture(Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         "Error reading DIB file.", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without a file, so that "missing" holds and no row sees the one before
        // it.
        folder.Remove(kPictureFileName);
        boxes.Clear();
        row.prepare(*this);
        Run([](COrbelineDlg& d) {
            EXPECT_EQ(d.m_hDib, nullptr);
            EXPECT_EQ(Client(d).Width(), DialogUnitsToPixelsX(185));
            EXPECT_EQ(Client(d).Height(), DialogUnitsToPixelsY(92));
            // A click and a full repaint without a picture must pass quietly; a second message
            // would fail the comparison below.
            SendLButtonDown(&d, {1, 1}, MK_LBUTTON);
            d.Invalidate(true);
            PumpEvents();
        });
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
        // The exact comparison above has already shown that there is one box, so index 0 exists.
        EXPECT_EQ(boxes.Boxes()[0].owner != nullptr, row.ownedByDialog);
    }
}

// Mend: a FIFO under the name once held the program before its window.
TEST_F(OrbelineTest, WhatIsNoRegularFileIsSaidAndTheWindowOpensAsForAMissingPicture) {
    struct Row {
        Hostile kind;
        std::string message;
    };
    const Row rows[] = {
        {Hostile::fifo, "The file \"orbeline.bmp\" is not a regular file."},
        {Hostile::folder, "The file \"orbeline.bmp\" is a folder."},
        {Hostile::devZero, "The file \"orbeline.bmp\" is not a regular file."},
        {Hostile::socket, "The file \"orbeline.bmp\" is not a regular file."},
        {Hostile::empty, "Error reading DIB file."},
        {Hostile::damaged, "Error reading DIB file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(HostileName(row.kind));
        boxes.Clear();
        int socket = MakeHostile(folder.Path() / kPictureFileName, row.kind);
        // Set up before the dialog opens the file, because a FIFO with no writer can block the
        // open; Fired() must stay false.
        FifoHangGuard guard(folder.Path() / kPictureFileName);
        Run([](COrbelineDlg& d) {
            EXPECT_EQ(d.m_hDib, nullptr);
            EXPECT_EQ(Client(d).Width(), DialogUnitsToPixelsX(185));
            EXPECT_EQ(Client(d).Height(), DialogUnitsToPixelsY(92));
        });
        EXPECT_FALSE(guard.Fired());
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
        // The socket is kept open until the dialog is done with it; the other kinds return no
        // descriptor.
        if (socket >= 0) ::close(socket);
    }
}

// A valid picture keeps message boxes about the file out of the way of the keys.
TEST_F(OrbelineTest, EnterAndEscEndTheProgram) {
    WritePicture(Picture8(32, 20));
    ExpectEnterAndEscEndTheProgram<COrbelineApp>();
}

TEST_F(OrbelineTest, HelpAndF1ShowItsPage) {
    WritePicture(Picture8(32, 20));
    ExpectHelpShowsTheProgramsPage<COrbelineApp>("orbeline");
}

}  // namespace
