// The icons for the desktop's theme: up to 32 pixels hard-edged pixel art,
// as the programs' own icon resources are; larger, smooth edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/art/icon_canvas.h"
#include "tools/art/icons.h"
#include "tools/art/quantise.h"

namespace {

const char* const kNames[] = {"quorlin2", "quorlin4", "quorlin3",       "pavek2",        "morvist",
                              "zephanel", "orbeline", "tressald", "hotspot-studio", "suite-launcher"};

// Small and large sizes share the size and coverage checks, but only those up to 32 pixels must be
// free of blended pixels.
TEST(ThemeIcons, EverySizeIsADrawingWithTheEdgesItsSizeCallsFor) {
    for (const char* name : kNames)
        for (const int size : {16, 32, 48, 256}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size));
            const IconArt icon = DrawIcon(name, size);
            ASSERT_EQ(icon.size, size);
            ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size) * size);
            const auto alpha = [](std::uint32_t p) { return p >> 24; };
            const auto opaque = std::count_if(icon.pixels.begin(), icon.pixels.end(),
                                              [&](std::uint32_t p) { return alpha(p) == 255; });
            // Blended: partly clear, or a colour between two of the sixteen.
            const auto blended = std::count_if(icon.pixels.begin(), icon.pixels.end(), [&](std::uint32_t p) {
                // Clear pixels are not counted. 0x80FF0000 counts for its alpha, and an opaque
                // pixel counts when its colour is missing from VgaPalette().
                if (alpha(p) == 0) return false;
                if (alpha(p) != 255) return true;
                const Rgb8 c{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
                return std::find(VgaPalette().begin(), VgaPalette().end(), c) == VgaPalette().end();
            });
            // The division is whole: at 16 pixels 256 / 5 is 51, so at least 52 opaque pixels are
            // needed.
            EXPECT_GT(opaque, size * size / 5) << "mostly empty";
            if (size <= 32) {
                EXPECT_EQ(blended, 0);
            }
        }
}

TEST(ThemeIcons, LargeSizesSmoothEdgesThatSmallSizesKeepHard) {
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        // The same drawing coordinates serve every size, on a grid of 32 units: the disc's centre
        // at 16, 16 must land on pixel 128, 128 of a 256-pixel canvas.
        IconCanvas canvas(size);
        canvas.Disc(16, 16, 10, kRed);
        canvas.Line(2, 30, 30, 20, kBlue);
        const std::vector<std::uint32_t> pixels = canvas.Argb();
        const auto partly = std::count_if(pixels.begin(), pixels.end(),
                                          [](std::uint32_t p) { return (p >> 24) != 0 && (p >> 24) != 255; });
        // The blue line passes about 8.5 units from the centre, so this pixel keeps the disc's
        // opaque red.
        const std::uint32_t centre = pixels[static_cast<std::size_t>(size / 2) * size + size / 2];
        EXPECT_EQ(centre, 0xFFFF0000u);
        if (size <= 32) {
            EXPECT_EQ(partly, 0);
        } else {
            // The bound grows with the size, so a few stray blended pixels are not enough: at 48
            // there must be at least 49.
            EXPECT_GT(partly, size) << "a disc's rim and a slanted line blend into the clear";
        }
    }
}

TEST(ThemeIcons, ProgramsLookDifferent) {
    // Ordering the names compares each pair once and never an icon with itself: 45 pairs for ten
    // names.
    for (const char* a : kNames)
        for (const char* b : kNames)
            if (std::string(a) < b) {
                EXPECT_NE(DrawIcon(a, 48).pixels, DrawIcon(b, 48).pixels) << a << " " << b;
            }
}

TEST(ThemeIcons, UnknownNameIsRefused) { EXPECT_THROW(DrawIcon("nosuch", 32), std::invalid_argument); }

}  // namespace
