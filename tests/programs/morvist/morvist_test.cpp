/*
 * Runs the real dialog against generated picture and list files and compares its client pixels
 * with colours computed from their coordinates. A test first writes its files, then calls Run,
 * which puts a runner in place of the modal loop and hands the dialog to the test's lambda; the
 * lambda plays the user with keys, clicks and timer ticks. The files must exist before Run, as the
 * window is already sized from the picture when the lambda starts. Message boxes go to a recorder
 * in the fixture and are mostly compared after the dialog has ended.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/bitmap_resource.h"
#include "platform/ui/metrics.h"
#include "platform/ui/test_seams.h"
#include "programs/morvist/morvist_app.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/dialog_program_checks.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_folder.h"

namespace {

using bmp_test::Bytes;

constexpr Pixel kFace = PixelFromRgb(192, 192, 192);

// The colour as 0xRRGGBB: red grows by 3 a column, green by 11 a row, blue stays. Flower(1, 2) is
// 0x031699. Neighbouring pixels differ, so a picture drawn one pixel off is noticed.
std::uint32_t Flower(int x, int y) {
    return static_cast<std::uint32_t>(((x * 3) & 0xFF) << 16 | ((y * 11) & 0xFF) << 8 | 0x99);
}

// With 8 bits the pixel holds the index (x + 2y) & 0xFF into a table of Flower(i, i). Any other
// depth is packed as 24-bit colour while the header keeps the number passed, so pass only 8 or 24.
Bytes NewPicture(int w, int h, int bitsPerPixel) {
    bmp_test::BmpSpec spec;
    spec.width = w;
    spec.height = h;
    spec.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    if (bitsPerPixel == 8) {
        for (int i = 0; i < 256; ++i) spec.table.push_back(Flower(i, i));
        spec.bits = bmp_test::PackRows(
            w, h, 8, false, [](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) & 0xFF); });
    } else {
        spec.bits = bmp_test::PackRows(w, h, 24, false, Flower);
    }
    return bmp_test::WriteBmp(spec);
}

// The counterpart of NewPicture: change both together. At (3, 9) with 8 bits the index is 3 + 18 =
// 21, so the colour is Flower(21, 21) = 0x3FE799, plus the opaque bits that surface pixels carry.
Pixel NewPixel(int x, int y, int bitsPerPixel) {
    if (bitsPerPixel == 24) return Flower(x, y) | kOpaque;
    int i = (x + 2 * y) & 0xFF;
    return Flower(i, i) | kOpaque;
}

// The mask is an 8 by 8 cell repeated over the window, with rows two bytes apart and bit 7
// leftmost. Pixel (10, 9) is column 2 of row 1, so it is bit 5 of mask[2]. A set bit keeps the old
// pixel.
bool MaskKeeps(const DissolveMask& mask, int x, int y) { return (mask[2 * (y & 7)] >> (7 - (x & 7))) & 1; }

struct MorvistTest : testing::Test {
    static void SetUpTestSuite() { RegisterMorvistResources(); }

    // An ASSERT that fails inside `act` returns from that lambda only, so the dialog still ends
    // and the old runner is still put back. Events are pumped first so that `act` finds a painted
    // window. The cast is unchecked: no other kind of dialog may be run modally from `act`.
    void Run(const std::function<void(CMorvistDlg&)>& act) {
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            PumpEvents();
            act(static_cast<CMorvistDlg&>(d));
            d.EndDialog(IDOK);
            return IDOK;
        });
        CMorvistDlg dlg;
        dlg.DoModal();
        // The runner refers to `act`, which is gone after this call, so it must not stay
        // installed.
        SetModalDialogRunner(previous);
    }
    static CRect Client(CWnd& w) {
        CRect r;
        w.GetClientRect(&r);
        return r;
    }
    // The first picture as the program holds it.
    static Pixel StartPixel(int x, int y) {
        // Loaded at the first call and shared by later ones; this needs the resources that
        // SetUpTestSuite registers.
        static CBitmap start;
        if (!start.IsCreated()) {
            EXPECT_TRUE(LoadBitmapResource(kStartBitmap, &start));
        }
        return start.GetSurface().At(x, y);
    }

    TempFolder folder;
    MessageBoxRecorder boxes;
};

TEST_F(MorvistTest, EachKeyDissolvesOneStepFurtherUntilStep8) {
    folder.Write(kNewPictureFileName, NewPicture(400, 300, 8));
    folder.WriteText(kPixelListFileName, "");  // keeps the built-in order
    Run([](CMorvistDlg& d) {
        CRect c = Client(d);
        ASSERT_EQ(c.Width(), 400 - 2 * kFrameBorder);
        // The first picture is centred in the client area, the new one starts at (0, 0), so their
        // coordinates differ by this offset.
        int ox = (c.Width() - kStartWidth) / 2;
        int oy = (c.Height() - kStartHeight) / 2;
        const Surface& s = d.ClientSurface();
        EXPECT_EQ(s.At(ox, oy), StartPixel(0, 0));
        EXPECT_EQ(s.At(ox + 319, oy + 239), StartPixel(319, 239));
        for (int step = 1; step <= kLastStep; ++step) {
            // A copy, since `s` refers to the live surface and changes with the next key.
            Surface before = s;
            SendKey(&d, 'A');
            PumpEvents();
            ASSERT_EQ(d.m_dissolveStep, step);
            // The last step has no mask of its own: an empty one keeps nothing, so every pixel
            // must be new.
            DissolveMask mask = step < kLastStep ? BuildDissolveMask(d.m_pixelList, step) : DissolveMask{};
            // Steps of 3 still reach each row of the 8-row cell, in the order 0, 3, 6, 1, 4, 7, 2,
            // 5.
            for (int y = 0; y < c.Height(); y += 3) {
                for (int x = 0; x < c.Width(); x += 1) {
                    // Kept pixels are compared with the step before, not with the first picture,
                    // because they may be background around it or pixels that are already new.
                    Pixel want = MaskKeeps(mask, x, y) ? before.At(x, y) : NewPixel(x, y, 8);
                    ASSERT_EQ(s.At(x, y), want) << "step " << step << " at " << x << "," << y;
                }
            }
        }
        Surface done = s;
        // A ninth key has nothing left to dissolve and must not count further.
        SendKey(&d, 'A');
        PumpEvents();
        EXPECT_EQ(d.m_dissolveStep, kLastStep);
        EXPECT_EQ(s.At(10, 10), done.At(10, 10));
    });
    EXPECT_TRUE(boxes.Texts().empty());
}

// No pixel list is written here, so the one message at the end is expected and the dissolve still
// has to run through.
TEST_F(MorvistTest, AClickRunsTheTimerThroughStep8AndTheNinthTickStopsIt) {
    folder.Write(kNewPictureFileName, NewPicture(200, 150, 8));
    Run([](CMorvistDlg& d) {
        SendLButtonDown(&d, {5, 5}, MK_LBUTTON);
        ASSERT_TRUE(d.IsTimerRunning(kDissolveTimer));
        EXPECT_EQ(d.TimerPeriod(kDissolveTimer), kDissolvePeriodMs);
        for (int tick = 1; tick <= 8; ++tick) {
            ASSERT_TRUE(FireTimer(&d, kDissolveTimer));
            EXPECT_EQ(d.m_dissolveStep, tick);
        }
        // The timer outlives the eighth tick, which draws the last step; only the tick after it
        // finds nothing to do and stops the timer.
        EXPECT_TRUE(d.IsTimerRunning(kDissolveTimer));
        FireTimer(&d, kDissolveTimer);
        EXPECT_FALSE(d.IsTimerRunning(kDissolveTimer));
        PumpEvents();
        EXPECT_EQ(d.ClientSurface().At(17, 9), NewPixel(17, 9, 8));
    });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error opening PIXELLST.TXT"});
}

TEST_F(MorvistTest, UncoveringMidwayShowsTheNewPixelsOverTheBackground) {
    folder.Write(kNewPictureFileName, NewPicture(200, 150, 8));
    folder.WriteText(kPixelListFileName, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n");
    Run([](CMorvistDlg& d) {
        // Three steps use the first 24 entries of the list: 1 to 16, then 16 eight times more.
        // Entries 1 to 16 fill two rows of the cell, so the repeats add no pixel.
        for (int i = 0; i < 3; ++i) SendKey(&d, VK_SPACE);
        PumpEvents();
        // Erasing and repainting everything draws the new pixels alone. Row 10 is row 2 of its
        // cell and not yet dissolved, so it turns to background instead of the first picture.
        d.Invalidate(true);
        PumpEvents();
        const Surface& s = d.ClientSurface();
        // Entries 1..16 then 16 repeating: rows 0 and 1 of every cell are new.
        EXPECT_EQ(s.At(3, 8), NewPixel(3, 8, 8));
        EXPECT_EQ(s.At(3, 9), NewPixel(3, 9, 8));
        EXPECT_EQ(s.At(3, 10), kFace);
        EXPECT_EQ(s.At(60, 15), kFace);
    });
}

TEST_F(MorvistTest, ANewPictureOf320By240ClipsBothPicturesDifferently) {
    folder.Write(kNewPictureFileName, NewPicture(320, 240, 24));
    Run([](CMorvistDlg& d) {
        CRect outer;
        d.GetWindowRect(&outer);
        EXPECT_EQ(outer.Width(), 320);
        EXPECT_EQ(outer.Height(), 240);
        CRect c = Client(d);
        int ox = (c.Width() - kStartWidth) / 2;
        int oy = (c.Height() - kStartHeight) / 2;
        // The frame and caption leave a client smaller than the first picture. Were an offset
        // positive, StartPixel(-ox, -oy) would read outside that picture.
        ASSERT_LT(ox, 0);
        ASSERT_LT(oy, 0);
        EXPECT_EQ(d.ClientSurface().At(0, 0), StartPixel(-ox, -oy)) << "the first picture is centred";
        for (int i = 0; i < kLastStep; ++i) SendKey(&d, 'Z');
        PumpEvents();
        EXPECT_EQ(d.ClientSurface().At(0, 0), NewPixel(0, 0, 24)) << "the new one starts at its top left";
        EXPECT_EQ(d.ClientSurface().At(c.Width() - 1, c.Height() - 1),
                  NewPixel(c.Width() - 1, c.Height() - 1, 24));
    });
    // front() on an empty list is undefined, hence the ASSERT. Only the first message is compared
    // because the pixel list is absent too and may add its own.
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Texts().front(), "Error creating palette from DIB.");
    EXPECT_EQ(boxes.Boxes().front().owner, nullptr);
}

TEST_F(MorvistTest, WithoutItsNewPictureTheFirstStillShowsAndNothingMoves) {
    struct Row {
        const char* name;
        Bytes file;
        std::string message;
    };
    const Row rows[] = {
        {"missing", {}, "The file \"hibisc2.bmp\" was not found."},
        {"not a picture", Bytes{'P', 'K', 3, 4}, "Error reading DIB file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.Clear();
        // Clears away the file of the row before. An empty `file` means that none is written,
        // which makes the "missing" case.
        folder.Remove(kNewPictureFileName);
        if (!row.file.empty()) folder.Write(kNewPictureFileName, row.file);
        Run([](CMorvistDlg& d) {
            CRect c = Client(d);
            EXPECT_EQ(c.Width(), DialogUnitsToPixelsX(217));
            int ox = (c.Width() - kStartWidth) / 2;
            int oy = (c.Height() - kStartHeight) / 2;
            // With oy at or below zero, client row 0 shows row -oy of the first picture, which the
            // next line relies on.
            ASSERT_LE(oy, 0) << "the template's client is less than 240 high";
            EXPECT_EQ(d.ClientSurface().At(ox + 5, 0), StartPixel(5, -oy));
            SendKey(&d, 'A');
            SendLButtonDown(&d, {1, 1}, MK_LBUTTON);
            // False shows that the click started no timer.
            EXPECT_FALSE(FireTimer(&d, kDissolveTimer));
            d.Invalidate(true);
            PumpEvents();
            EXPECT_EQ(d.m_dissolveStep, 0);
            EXPECT_EQ(d.ClientSurface().At(ox + 5, 0), StartPixel(5, -oy));
        });
        // Exactly one message, although there is no pixel list either: without a new picture the
        // list is not complained about.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
    }
}

// Mend: a FIFO under either name once held the program before its window.
TEST_F(MorvistTest, WhatIsNoRegularNewPictureIsSaidAndTheFirstStillShows) {
    struct Row {
        Hostile kind;
        std::string message;
    };
    const Row rows[] = {
        {Hostile::fifo, "The file \"hibisc2.bmp\" is not a regular file."},
        {Hostile::folder, "The file \"hibisc2.bmp\" is a folder."},
        {Hostile::devZero, "The file \"hibisc2.bmp\" is not a regular file."},
        {Hostile::socket, "The file \"hibisc2.bmp\" is not a regular file."},
        {Hostile::empty, "Error reading DIB file."},
        {Hostile::damaged, "Error reading DIB file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(HostileName(row.kind));
        boxes.Clear();
        int socket = MakeHostile(folder.Path() / kNewPictureFileName, row.kind);
        // Watches the path while the dialog starts. If opening a FIFO blocked, the test would
        // hang; Fired() tells afterwards whether the guard had to step in.
        FifoHangGuard guard(folder.Path() / kNewPictureFileName);
        Run([](CMorvistDlg& d) {
            CRect c = Client(d);
            int ox = (c.Width() - kStartWidth) / 2;
            int oy = (c.Height() - kStartHeight) / 2;
            EXPECT_EQ(d.ClientSurface().At(ox + 5, 0), StartPixel(5, -oy));
            EXPECT_FALSE(FireTimer(&d, kDissolveTimer));
        });
        EXPECT_FALSE(guard.Fired());
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{row.message});
        // Only the socket case yields a descriptor to close; a negative value means there is none.
        if (socket >= 0) ::close(socket);
    }
}

// An empty list file is read without complaint, while the other kinds give the usual message plus
// a reason. In each case the built-in order must be left whole.
TEST_F(MorvistTest, WhatIsNoRegularPixelListIsSaidWithItsReasonAndTheDissolveRunsInItsOwnOrder) {
    const std::string cannotOpen = "Error opening PIXELLST.TXT\nThe file \"PIXELLST.TXT\" ";
    struct Row {
        Hostile kind;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {Hostile::fifo, {cannotOpen + "is not a regular file."}},
        {Hostile::folder, {cannotOpen + "is a folder."}},
        {Hostile::devZero, {cannotOpen + "is not a regular file."}},
        {Hostile::socket, {cannotOpen + "is not a regular file."}},
        {Hostile::empty, {}},
    };
    // The picture has to be good here, since a bad one would end the matter before the list is
    // reported.
    folder.Write(kNewPictureFileName, NewPicture(64, 48, 8));
    for (const auto& row : rows) {
        SCOPED_TRACE(HostileName(row.kind));
        boxes.Clear();
        int socket = MakeHostile(folder.Path() / kPixelListFileName, row.kind);
        FifoHangGuard guard(folder.Path() / kPixelListFileName);
        Run([](CMorvistDlg& d) { EXPECT_EQ(d.m_pixelList, BuiltInPixelList()); });
        EXPECT_FALSE(guard.Fired());
        EXPECT_EQ(boxes.Texts(), row.messages);
        if (socket >= 0) ::close(socket);
    }
}

// The keys that close the dialog also reach a window where other keys dissolve, so the step must
// still be 0.
TEST_F(MorvistTest, EnterAndEscEndTheProgram) {
    folder.Write(kNewPictureFileName, NewPicture(64, 48, 8));
    ExpectEnterAndEscEndTheProgram<CMorvistApp>({}, [](CDialog& d) {
        EXPECT_EQ(static_cast<CMorvistDlg&>(d).m_dissolveStep, 0) << "Enter and Esc are no dissolve keys";
    });
}

TEST_F(MorvistTest, HelpAndF1ShowItsPage) {
    folder.Write(kNewPictureFileName, NewPicture(64, 48, 8));
    ExpectHelpShowsTheProgramsPage<CMorvistApp>("morvist", {}, [](CDialog& d) {
        EXPECT_EQ(static_cast<CMorvistDlg&>(d).m_dissolveStep, 0) << "F1 is no dissolve key";
    });
}

}  // namespace
