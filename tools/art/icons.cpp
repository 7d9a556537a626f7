/*
 * Holds one drawing function per name and renders the chosen one at a given size. DrawIcon looks
 * the name up, lets the function paint a fresh canvas in 32 x 32 design units, and takes the
 * finished pixels from it. Shapes are painted back to front, so their order in a function matters.
 * Where scaling alone would spoil small details, a function branches on Detailed() or Size() and
 * falls back on simpler shapes or whole pixels.
 */
#include "tools/art/icons.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>

#include "tools/art/icon_canvas.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// A small framed landscape: the "picture" the editors and the copier work on.
void Picture(IconCanvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0, y0, x1, y1, kCyan);
    const float ground = y0 + (y1 - y0) * 0.62f;
    c.Polygon({{x0, ground + 2}, {x0 + (x1 - x0) * 0.45f, ground - 2}, {x1, ground + 1}, {x1, y1}, {x0, y1}},
              kGreen);
    c.Disc(x1 - (x1 - x0) * 0.25f, y0 + (y1 - y0) * 0.28f, (y1 - y0) * 0.13f, kYellow);
    // Last, so that the border covers the edges of sky and ground.
    c.Frame(x0, y0, x1, y1, kBlack);
}

// The plain version is a 2 x 2 square at 32 pixels, which a one-pixel border would fill
// completely.
void Handle(IconCanvas& c, float x, float y) {
    if (!c.Detailed()) return c.Rect(x - 1, y - 1, x + 1, y + 1, kYellow);
    c.Rect(x - 1.4f, y - 1.4f, x + 1.4f, y + 1.4f, kYellow);
    c.Frame(x - 1.4f, y - 1.4f, x + 1.4f, y + 1.4f, kBlack);
}

void RectangleEditor(IconCanvas& c) {
    Picture(c, 1, 3, 31, 29);
    const float dash = 2;
    const float x0 = 7, y0 = 8, x1 = 23, y1 = 22;
    // White goes under the black dashes and shows in their gaps. Detailed lines are centred on
    // their coordinates, so Outline matches them; Frame excludes its far edge, so at 32 pixels it
    // needs the extra 1 for its last column to be 23, where the black line runs.
    if (c.Detailed())
        c.Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, kWhite);
    else
        c.Frame(x0, y0, x1 + 1, y1 + 1, kWhite);
    c.Line(x0, y0, x1, y0, kBlack, dash, dash);
    c.Line(x1, y0, x1, y1, kBlack, dash, dash);
    c.Line(x1, y1, x0, y1, kBlack, dash, dash);
    c.Line(x0, y1, x0, y0, kBlack, dash, dash);
}

void PolygonEditor(IconCanvas& c) {
    Picture(c, 1, 3, 31, 29);
    const Points shape = {{5, 19}, {11, 7}, {23, 8}, {27, 21}, {15, 25}};
    c.Outline(shape, kRed);
    for (const auto& [x, y] : shape) Handle(c, x, y);
}

// Small arrows are drawn pixel by pixel: scaled down, an outline would swallow them.
void Cursor(IconCanvas& c, float x, float y) {
    if (c.Detailed()) {
        const Points arrow = {{x, y},
                              {x, y + 14.5f},
                              {x + 3.4f, y + 11.4f},
                              {x + 5.8f, y + 16.6f},
                              {x + 8.2f, y + 15.5f},
                              {x + 5.9f, y + 10.5f},
                              {x + 10.3f, y + 10.3f}};
        c.Polygon(arrow, kWhite);
        c.Outline(arrow, kBlack);
        return;
    }
    static const char* const kLarge[] = {"B",          "BB",      "BWB",      "BWWB",      "BWWWB",
                                         "BWWWWB",     "BWWWWWB", "BWWWWWWB", "BWWWWWWWB", "BWWWWWWWWB",
                                         "BWWWWWBBBB", "BWWBWWB", "BWB BWWB", "BB  BWWB",  "B    BWWB",
                                         "     BWWB",  "      BB"};
    static const char* const kSmall[] = {"B", "BB", "BWB", "BWWB", "BWWWB", "BWBBB", "BB BWB", "B   B"};
    // Detailed sizes have already returned, so only 32 itself takes the large arrow.
    const bool large = c.Size() >= 32;
    const auto& rows = large ? kLarge : kSmall;
    const int count = large ? std::size(kLarge) : std::size(kSmall);
    for (int row = 0; row < count; ++row)
        for (int col = 0; rows[row][col]; ++col) {
            const char p = rows[row][col];
            // A space leaves the picture showing. Block wants icon pixels and Px gives drawing
            // pixels; the two agree here because the scale is 1.
            if (p != ' ') c.Block(c.Px(x) + col, c.Px(y) + row, p == 'B' ? kBlack : kWhite);
        }
}

// Both editors' shapes on one picture, under a magnifier: the studio.
void HotspotStudio(IconCanvas& c) {
    Picture(c, 1, 3, 31, 29);
    c.Frame(4, 7, 14, 17, kWhite);
    c.Frame(5, 8, 13, 16, kBlack);
    const Points shape = {{15, 11}, {24, 6}, {29, 13}, {22, 18}};
    c.Outline(shape, kRed);
    for (const auto& [x, y] : shape) Handle(c, x, y);
    c.Line(15, 25, 10, 30, kBlack);
    c.Line(16, 25, 11, 30, kBlack);
    // The lens is a black disc with a smaller silver one on top, which leaves a rim of 1.2.
    c.Disc(19, 22, 4.6f, kBlack);
    c.Disc(19, 22, 3.4f, kSilver);
}

void RegionTester(IconCanvas& c) {
    const Points region = {{2, 9}, {15, 2}, {29, 8}, {24, 17}, {30, 29}, {13, 27}, {3, 21}};
    c.Polygon(region, kBlue);
    c.Outline(region, kNavy);
    Cursor(c, 14, 11);
}

void HypertextPage(IconCanvas& c) {
    const Points page = {{5, 1}, {21, 1}, {27, 7}, {27, 31}, {5, 31}};
    c.Polygon(page, kWhite);
    // The turned-down corner lies inside the page, against its slanting edge.
    c.Polygon({{21, 1}, {21, 7}, {27, 7}}, kSilver);
    c.Outline(page, kBlack);
    c.Line(21, 1, 21, 7, kBlack);
    c.Line(21, 7, 27, 7, kBlack);
    // Words as runs of grey; one link in red.
    const float rows[][4] = {{8, 13, 15, 19}, {8, 11, 13, 23}, {8, 16, 18, 24},
                             {8, 12, 14, 22}, {8, 18, 20, 24}, {8, 14, 16, 20}};
    // Each row holds the start and end of two words; the last row ends at 30, inside the page's
    // foot at 31.
    for (int i = 0; i < 6; ++i) {
        const float y = 8 + 4 * i;
        const float* r = rows[i];
        c.Rect(r[0], y, r[1], y + 2, kGrey);
        c.Rect(r[2], y, r[3], y + 2, i == 2 ? kRed : kGrey);
    }
}

// Dissolve cells are one icon pixel up to 48 pixels, then a design unit, as
// the program's own cells are many screen pixels. The square starts on a
// whole icon pixel, so small cells stay sharp.
void HalfDissolved(IconCanvas& c) {
    static constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const float pixel = 32.0f / c.Size();
    const float cell = c.Size() > 48 ? 1.0f : pixel;
    // At size 16 a pixel is 2 units, so a = 2, b = 28 and there are 13 cells; at 32, a = 3, b = 29
    // and there are 26.
    const float a = std::floor(3 / pixel) * pixel, b = std::floor(29 / pixel) * pixel;
    const int cells = static_cast<int>(std::lround((b - a) / cell));
    const int phase = static_cast<int>(std::lround(a / cell));  // the pattern as if it began at the corner
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            // Left half whole, right half thinning out to nothing.
            const float u = static_cast<float>(col) / cells;
            // The matrix holds each rank from 0 to 15 once, so keep is roughly the share of cells
            // that stay. At size 32, column 20 has a keep of about 0.42, so only ranks below 6.7
            // are painted; while keep is 1, all are.
            const float keep = u < 0.45f ? 1.0f : 1.0f - (u - 0.45f) / 0.55f;
            const float x = a + col * cell, y = a + row * cell;
            if (kBayer4[(row + phase) & 3][(col + phase) & 3] < keep * 16)
                c.Rect(x, y, x + cell, y + cell, kRed);
        }
    c.Frame(a, a, b, b, kDarkRed);
}

void FilmStrip(IconCanvas& c) {
    c.Rect(6, 0, 26, 32, kBlack);
    for (int y = 1; y < 32; y += 4) {
        c.Rect(7, y, 9, y + 2, kWhite);
        c.Rect(23, y, 25, y + 2, kWhite);
    }
    c.Rect(10, 1, 22, 15, kCyan);
    c.Rect(10, 17, 22, 31, kCyan);
    c.Rect(10, 12, 22, 15, kGreen);
    c.Rect(10, 28, 22, 31, kGreen);
    // The ball's centre is 4 below the top of the first frame and 7.5 below the top of the second,
    // so it falls from one to the next.
    c.Disc(16, 5, 3.6f, kRed);
    c.Disc(16, 24.5f, 3.6f, kRed);
}

void PictureCopier(IconCanvas& c) {
    Picture(c, 1, 1, 21, 15);
    Picture(c, 11, 17, 31, 31);
    c.Line(5, 16, 5, 24, kBlue);
    c.Line(5, 24, 8, 24, kBlue);
    // The arrow's tip at x = 11 touches the left edge of the lower picture.
    c.Polygon({{7, 20}, {11, 24.5f}, {7, 29}}, kBlue);
}

constexpr int kBarColours[6] = {kRed, kYellow, kGreen, kCyan, kBlue, kMagenta};
constexpr float kBarHeights[6] = {0.45f, 0.75f, 0.55f, 0.95f, 0.6f, 0.8f};

void OutlinedBars(IconCanvas& c) {
    for (int i = 0; i < 6; ++i) {
        // Heights are shares of 25 units above the base at 28, so 0.95 puts the top at 4.25.
        const float x0 = 5.5f + i * 4, top = 28 - kBarHeights[i] * 25;
        c.Rect(x0, top, x0 + 3.2f, 28, kBarColours[i]);
        if (c.Size() > 48) c.Frame(x0, top, x0 + 3.2f, 28, kBlack);  // smaller, a frame would eat the bar
    }
    c.Line(3.5f, 2, 3.5f, 28.5f, kBlack);
    c.Line(3.5f, 28.5f, 30, 28.5f, kBlack);
}

void BarChart(IconCanvas& c) {
    if (c.Detailed()) return OutlinedBars(c);
    const int* colours = kBarColours;
    const float* heights = kBarHeights;
    const int size = c.Size();
    // Widths are set in whole pixels, since scaled design units could round to uneven bars. Size
    // 16 has no gaps: six bars of 2 fill columns 2 to 13.
    const int width = size >= 32 ? 3 : 2, gap = size >= 32 ? 1 : 0;
    const int base = c.Px(28), top = c.Px(3);
    for (int i = 0; i < 6; ++i) {
        const int x0 = c.Px(5) + i * (width + gap);
        const int y0 = base - static_cast<int>(heights[i] * (base - top));
        for (int y = y0; y < base; ++y)
            for (int x = x0; x < x0 + width; ++x) c.Set(x, y, colours[i]);
    }
    c.Line(3, 2, 3, 28, kBlack);
    c.Line(3, 28, 30, 28, kBlack);
}

void RoundedSquare(IconCanvas& c, float x, float y, float side, int colour) {
    // Two crossed rectangles leave four square notches of side r, and the discs round them off.
    const float r = side / 4;
    c.Rect(x + r, y, x + side - r, y + side, colour);
    c.Rect(x, y + r, x + side, y + side - r, colour);
    for (const float cx : {x + r, x + side - r})
        for (const float cy : {y + r, y + side - r}) c.Disc(cx, cy, r, colour);
}

// A window holding a grid of tiles, one per program.
void Launcher(IconCanvas& c) {
    c.Rect(1, 3, 31, 29, kSilver);
    c.Rect(1, 3, 31, 8, kNavy);
    c.Rect(25, 4.5f, 29, 6.5f, kSilver);
    c.Frame(1, 3, 31, 29, kBlack);
    const int colours[6] = {kRed, kGreen, kBlue, kYellow, kMagenta, kTeal};
    for (int i = 0; i < 6; ++i) {
        const float x = 4 + (i % 3) * 8.5f, y = 10.5f + (i / 3) * 9;
        if (c.Detailed()) {
            RoundedSquare(c, x + 0.5f, y + 0.5f, 7, kGrey);  // a shadow, bottom right
            RoundedSquare(c, x, y, 7, kBlack);
            // The coloured square is 0.6 smaller on each side than the black one, whose visible
            // rim forms the outline.
            RoundedSquare(c, x + 0.6f, y + 0.6f, 5.8f, colours[i]);
            continue;
        }
        c.Rect(x, y, x + 7, y + 7, colours[i]);
        c.Frame(x, y, x + 7, y + 7, kBlack);
    }
}

const std::map<std::string, std::function<void(IconCanvas&)>>& Drawings() {
    // Built on the first call and shared by later ones.
    static const std::map<std::string, std::function<void(IconCanvas&)>> kDrawings = {
        {"quorlin2", RectangleEditor}, {"quorlin4", PolygonEditor}, {"quorlin3", RegionTester},
        {"pavek2", HypertextPage},     {"morvist", HalfDissolved},  {"zephanel", FilmStrip},
        {"orbeline", PictureCopier},   {"tressald", BarChart},      {"hotspot-studio", HotspotStudio},
        {"suite-launcher", Launcher}};
    return kDrawings;
}

}  // namespace

IconArt DrawIcon(const std::string& name, int size) {
    const auto found = Drawings().find(name);
    if (found == Drawings().end()) throw std::invalid_argument("no icon for " + name);
    IconCanvas canvas(size);
    found->second(canvas);
    return {size, canvas.Argb()};
}

// Both sizes are drawn hard-edged, so the Detailed() branches serve only calls to DrawIcon for
// more than 32 pixels. The two sizes differ, as the array names in EmitArtSource require.
std::vector<IconArt> DrawProgramIcon(const std::string& program) {
    return {DrawIcon(program, 32), DrawIcon(program, 16)};
}
