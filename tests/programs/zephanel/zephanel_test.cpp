/*
 * Checks a dialog that plays 16 frames, four rows of four, cut from one picture file. Most tests
 * write a synthetic picture whose colours tell their position, then use Run to open the dialog
 * under a replaced modal runner and drive it with clicks and hand-fired timer ticks. The shown
 * pixels are compared with those computed for the current row and column. The others cover bad
 * picture files and the keys that end the program or open its help.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "programs/zephanel/zephanel_app.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/dialog_program_checks.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

// Packs x into red, y into green and a mix of both into blue. Red and green repeat every 256
// pixels, but blue then differs by 256 / 8 = 32, so equal remainders still give different colours.
std::uint32_t Colour(int x, int y) {
    return static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) >> 3 & 0xFF));
}

// A picture whose pixel (x, y as shown) tells where it came from.
Bytes FramePicture(int w, int h, int bitsPerPixel) {
    bmp_test::BmpSpec spec;
    spec.width = w;
    spec.height = h;
    spec.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    if (bitsPerPixel == 8) {
        // Entry i has red i and green 255 - i, so no two entries are alike. The pixels below hold
        // an index that changes every 7 columns and every 5 rows.
        for (int i = 0; i < 256; ++i) spec.table.push_back(Colour(i, 255 - i));
        spec.bits = bmp_test::PackRows(
            w, h, 8, false, [](int x, int y) { return static_cast<std::uint32_t>((x / 7 + y / 5) & 0xFF); });
    } else {
        spec.bits = bmp_test::PackRows(w, h, 24, false, Colour);
    }
    return bmp_test::WriteBmp(spec);
}

// The colour the screen must show for a picture pixel. The 8-bit branch repeats the index formula
// and table of FramePicture; change both together or every comparison fails.
Pixel Shown(int x, int y, int bitsPerPixel) {
    if (bitsPerPixel == 24) return Colour(x, y) | kOpaque;
    int i = (x / 7 + y / 5) & 0xFF;
    return Colour(i, 255 - i) | kOpaque;
}

struct ZephanelTest : testing::Test {
    static void SetUpTestSuite() { RegisterZephanelResources(); }

    // Opens the dialog, lets act drive it and closes it again. The runner must be in place before
    // DoModal, which calls it, and the earlier one is put back afterwards. The dialog lives only
    // during this call, so checks on it belong inside act.
    void Run(const std::function<void(CZephanelDlg&)>& act) {
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            // Lets the first paint happen before act looks at the screen.
            PumpEvents();
            act(static_cast<CZephanelDlg&>(d));
            d.EndDialog(IDOK);
            return IDOK;
        });
        CZephanelDlg dlg;
        dlg.DoModal();
        SetModalDialogRunner(previous);
    }
    static bool Enabled(CWnd& d, unsigned id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    // The frame on the screen equals the frame in the picture.
    static void ExpectFrameShown(CZephanelDlg& d, int bitsPerPixel) {
        // Takes the row and column from the dialog, so it proves that screen and state agree, not
        // which frame is due; tests check that separately.
        CRect src = FrameSourceRect(d.m_row, d.m_col);
        const Surface& s = d.ClientSurface();
        // Samples every fourth row and third column, which is enough to notice a shifted or wrong
        // frame.
        for (int y = 0; y < kFrameHeight; y += 4)
            for (int x = 0; x < kFrameWidth; x += 3)
                ASSERT_EQ(s.At(d.m_frameRect.left + x, d.m_frameRect.top + y),
                          Shown(src.left + x, src.top + y, bitsPerPixel))
                    << d.m_row << "," << d.m_col << " at " << x << "," << y;
    }
    // Ticks until the timer stops; the frames passed on the way.
    static std::vector<std::pair<int, int>> Play(CZephanelDlg& d) {
        std::vector<std::pair<int, int>> frames;
        // The frame is noted after each tick, so the starting frame is not in the list and the one
        // where the timer stops is the last. The limit of 40 ends the loop if the timer never
        // stops.
        while (FireTimer(&d, kFrameTimer)) {
            frames.emplace_back(d.m_row, d.m_col);
            if (frames.size() > 40) break;
        }
        return frames;
    }

    TempFolder folder;
    MessageBoxRecorder boxes;
};

TEST(ZephanelFrames, SourceRectangles) {
    // Frames are 126 x 133 and start 140 pixels apart, the first at (4, 5). The row comes first
    // and sets the top: for (2, 3) the left is 4 + 2 * 140 = 284 and the top 5 + 140 = 145.
    EXPECT_EQ(FrameSourceRect(1, 1), (CRect{4, 5, 130, 138}));
    EXPECT_EQ(FrameSourceRect(4, 4), (CRect{424, 425, 550, 558}));
    EXPECT_EQ(FrameSourceRect(2, 3), (CRect{284, 145, 410, 278}));
}

TEST_F(ZephanelTest, FrameRectangleIsCentredATwentiethDown) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 8));
    Run([](CZephanelDlg& d) {
        d.SetWindowPos(nullptr, 0, 0, 280 + 2 * kFrameBorder, 180 + kCaptionHeight + 2 * kFrameBorder,
                       SWP_NOMOVE);
        d.Invalidate(true);
        PumpEvents();
        // In a client of 280 x 180 the left is (280 - 126) / 2 = 77 and the top 180 / 20 = 9.
        EXPECT_EQ(d.m_frameRect, (CRect{77, 9, 203, 142}));
        ExpectFrameShown(d, 8);
    });
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ZephanelTest, ForwardPlaysTo44AndReversePlaysBack) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 8));
    Run([](CZephanelDlg& d) {
        EXPECT_TRUE(Enabled(d, kForwardButton));
        EXPECT_FALSE(Enabled(d, kReverseButton));
        ASSERT_TRUE(ClickControl(&d, kForwardButton));
        EXPECT_EQ(d.TimerPeriod(kFrameTimer), kFramePeriodMs);
        EXPECT_FALSE(Enabled(d, kForwardButton));
        EXPECT_TRUE(Enabled(d, kReverseButton));
        auto forward = Play(d);
        // 16 frames take 15 ticks, and the tick that reaches the last frame also stops the timer.
        // Index 3 is the fourth tick, where column 4 wraps to the next row.
        ASSERT_EQ(forward.size(), 15u);
        EXPECT_EQ(forward.front(), std::make_pair(1, 2));
        EXPECT_EQ(forward[3], std::make_pair(2, 1));
        EXPECT_EQ(forward.back(), std::make_pair(4, 4));
        PumpEvents();
        ExpectFrameShown(d, 8);
        EXPECT_FALSE(Enabled(d, kForwardButton)) << "at rest on the last frame";

        ASSERT_TRUE(ClickControl(&d, kReverseButton));
        EXPECT_TRUE(Enabled(d, kForwardButton));
        EXPECT_FALSE(Enabled(d, kReverseButton));
        auto back = Play(d);
        ASSERT_EQ(back.size(), 15u);
        EXPECT_EQ(back.back(), std::make_pair(1, 1));
        PumpEvents();
        ExpectFrameShown(d, 8);
    });
}

TEST_F(ZephanelTest, ReverseWhilePlayingForwardTurnsAroundAtTheCurrentFrame) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 24));
    Run([](CZephanelDlg& d) {
        ClickControl(&d, kForwardButton);
        while (!(d.m_row == 2 && d.m_col == 3)) ASSERT_TRUE(FireTimer(&d, kFrameTimer));
        PumpEvents();
        ExpectFrameShown(d, 24);
        // The timer keeps running, only the direction changes: the next tick gives (2, 2), and (2,
        // 1) steps back to the end of row 1.
        ClickControl(&d, kReverseButton);
        auto back = Play(d);
        std::vector<std::pair<int, int>> want{{2, 2}, {2, 1}, {1, 4}, {1, 3}, {1, 2}, {1, 1}};
        EXPECT_EQ(back, want);
    });
}

TEST_F(ZephanelTest, TicksRepaintOnlyTheFrameWithoutErasing) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 8));
    Run([](CZephanelDlg& d) {
        ClickControl(&d, kForwardButton);
        FireTimer(&d, kFrameTimer);
        EXPECT_EQ(d.PendingPaintRect(), d.m_frameRect);
        // Marks a pixel just left of the frame. An erase or a wider repaint would overwrite it, so
        // its survival shows that only the frame was painted.
        d.ClientSurface().Set(d.m_frameRect.left - 1, d.m_frameRect.top, PixelFromRgb(1, 2, 3));
        PumpEvents();
        EXPECT_EQ(d.ClientSurface().At(d.m_frameRect.left - 1, d.m_frameRect.top), PixelFromRgb(1, 2, 3));
        ExpectFrameShown(d, 8);
    });
}

TEST_F(ZephanelTest, ASmallPictureDrawsThePartsOfFramesItHolds) {
    folder.Write(kFramePictureFileName, FramePicture(300, 300, 24));
    Run([](CZephanelDlg& d) {
        d.m_row = 3;
        // The picture is 300 pixels high, so 15 of the frame's 133 rows exist. Offset 14 is
        // picture row 299, the last one, and offset 15 must stay background.
        d.m_col = 2;  // source (144, 285, 270, 418): rows 285..299 lie inside
        d.Invalidate(true);
        PumpEvents();
        const Surface& s = d.ClientSurface();
        CRect f = d.m_frameRect;
        EXPECT_EQ(s.At(f.left, f.top), Shown(144, 285, 24));
        EXPECT_EQ(s.At(f.left + 125, f.top + 14), Shown(269, 299, 24));
        EXPECT_EQ(s.At(f.left, f.top + 15), PixelFromColorRef(d.GetBackgroundColor()));
    });
}

TEST_F(ZephanelTest, WithoutAPictureBothButtonsStayAndNothingIsDrawn) {
    struct Row {
        const char* name;
        Bytes file;
        std::string message;
    };
    const Row rows[] = {
        {"missing", {}, "Could not open bitmap file."},
        {"not a picture", Bytes(600, 'x'), "Cannot load bitmap"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.Clear();
        folder.Remove(kFramePictureFileName);
        // Empty contents stand for no file at all; the one from the row before was removed above.
        if (!row.file.empty()) folder.Write(kFramePictureFileName, row.file);
        Run([](CZephanelDlg& d) {
            EXPECT_TRUE(Enabled(d, kForwardButton));
            EXPECT_TRUE(Enabled(d, kReverseButton));
            // With no picture, the buttons can still be pressed and a tick fired, and the middle
            // of the window must stay background.
            ClickControl(&d, kForwardButton);
            FireTimer(&d, kFrameTimer);
            PumpEvents();
            EXPECT_EQ(d.ClientSurface().At(d.ClientSurface().Width() / 2, 20),
                      PixelFromColorRef(d.GetBackgroundColor()));
        });
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
        // The message has no owner window.
        EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
    }
}

// Mend: a FIFO under the name once held the program before its window.
TEST_F(ZephanelTest, WhatIsNoRegularFileIsSaidWithItsReasonAndTheDialogOpensWithoutAPicture) {
    // Only what cannot be opened as a regular file gets the second line with the reason. The empty
    // and damaged files do open and fail later, at loading, with the shorter message.
    const std::string cannotOpen = "Could not open bitmap file.\nThe file \"ZEPHANEL.BMP\" ";
    struct Row {
        Hostile kind;
        std::string message;
    };
    const Row rows[] = {
        {Hostile::fifo, cannotOpen + "is not a regular file."},
        {Hostile::folder, cannotOpen + "is a folder."},
        {Hostile::devNull, cannotOpen + "is not a regular file."},
        {Hostile::socket, cannotOpen + "is not a regular file."},
        {Hostile::empty, "Cannot load bitmap"},
        {Hostile::damaged, "Cannot load bitmap"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(HostileName(row.kind));
        boxes.Clear();
        int socket = MakeHostile(folder.Path() / kFramePictureFileName, row.kind);
        // Opening a FIFO to read can wait for a writer without end, so the guard has to stand
        // before Run opens the dialog.
        FifoHangGuard guard(folder.Path() / kFramePictureFileName);
        Run([](CZephanelDlg& d) {
            EXPECT_EQ(d.m_hDib, nullptr);
            EXPECT_TRUE(Enabled(d, kForwardButton));
            EXPECT_TRUE(Enabled(d, kReverseButton));
        });
        EXPECT_FALSE(guard.Fired());
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
        // A negative value means there is no socket to close.
        if (socket >= 0) ::close(socket);
    }
}

TEST_F(ZephanelTest, EnterAndEscEndTheProgram) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 8));
    ExpectEnterAndEscEndTheProgram<CZephanelApp>();
}

TEST_F(ZephanelTest, HelpAndF1ShowItsPageAlsoFromTheFocusedButton) {
    folder.Write(kFramePictureFileName, FramePicture(560, 560, 8));
    // The first callback sets no focus itself: the Forward button must have it from the start. The
    // second runs a check on the timer, which a pressed Forward button would have started.
    ExpectHelpShowsTheProgramsPage<CZephanelApp>(
        "zephanel", [](CDialog& d) { ASSERT_EQ(FocusedControl(&d), d.GetDlgItem(kForwardButton)); },
        [](CDialog& d) { EXPECT_FALSE(d.IsTimerRunning(kFrameTimer)) << "F1 pressed no button"; });
}

}  // namespace
