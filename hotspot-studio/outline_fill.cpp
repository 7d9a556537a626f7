/*
 * Finds the connected area of similar colour around a seed pixel and marks it in a byte mask.
 * FillFrom picks a pixel test for the image's format and hands it to Fill, which grows the region
 * run by run from a stack of starting points. Each pixel is compared with the seed's colour, not
 * with its neighbour's, so a slow gradient cannot carry the fill beyond the tolerance. Neighbours
 * count along rows and columns only, not across corners.
 */
#include "outline_fill.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Which values of each channel lie within the tolerance of the seed's.
struct ChannelTest {
    std::array<std::array<bool, 256>, 3> near{};
    ChannelTest(QRgb seed, int tolerance) {
        const int of[3] = {qRed(seed), qGreen(seed), qBlue(seed)};
        // Each channel is judged alone: a seed red of 100 with tolerance 10 admits 90 to 110,
        // whatever green and blue do.
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v)
                near[std::size_t(c)][std::size_t(v)] = std::abs(v - of[c]) <= tolerance;
    }
    bool operator()(int r, int g, int b) const {
        return near[0][std::size_t(r)] && near[1][std::size_t(g)] && near[2][std::size_t(b)];
    }
};

// A scanline fill: each run found is filled whole, and the rows above and
// below are searched along it for runs of their own, so that a pixel is
// looked at about three times rather than a queue entry each.
template <class Near>
void Fill(FilledRegion& region, CPoint seed, const Near& near) {
    const int w = region.width, h = region.height;
    // The mask has a spare row above and a spare cell before each row, so pixel (0, 0) lies at
    // Stride() + 1.
    auto row = [&](int y) { return region.mask.data() + std::size_t(y + 1) * region.Stride() + 1; };
    region.first = seed;
    std::vector<CPoint> todo{seed};
    while (!todo.empty()) {
        const CPoint p = todo.back();
        todo.pop_back();
        std::uint8_t* in = row(p.y);
        // A start may have been swallowed by another run since it was pushed; skipping it keeps
        // the pixel count exact.
        if (in[p.x]) continue;
        int left = p.x, right = p.x;
        while (left > 0 && !in[left - 1] && near(left - 1, p.y)) --left;
        while (right + 1 < w && !in[right + 1] && near(right + 1, p.y)) ++right;
        std::memset(in + left, 1, std::size_t(right - left + 1));
        region.pixels += std::size_t(right - left + 1);
        // Ends as the leftmost pixel of the topmost filled row.
        if (p.y < region.first.y || (p.y == region.first.y && left < region.first.x))
            region.first = {left, p.y};
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= h) continue;
            const std::uint8_t* next = row(y);
            bool open = false;
            for (int x = left; x <= right; ++x) {
                // One start per open stretch is enough, since its whole run is found when popped:
                // open, open, shut, open from x = 4 pushes 4 and 7.
                const bool now = !next[x] && near(x, y);
                if (now && !open) todo.push_back({x, y});
                open = now;
            }
        }
    }
}

QRgb ColourAt(const QImage& picture, CPoint p) {
    if (picture.format() != QImage::Format_Indexed8) return picture.pixel(p.x, p.y);
    const int index = picture.constScanLine(p.y)[p.x];
    // An index past the colour table counts as black, as in the table FillFrom builds; the two
    // must agree for the seed to match its own colour.
    return index < picture.colorCount() ? picture.color(index) : qRgb(0, 0, 0);
}
}  // namespace

FilledRegion FillFrom(const QImage& picture, CPoint seed, int tolerance) {
    FilledRegion region;
    region.width = picture.width();
    region.height = picture.height();
    region.mask.assign(region.Stride() * (std::size_t(region.height) + 2), 0);
    // A seed outside the picture returns the region with its mask all zero.
    if (!QRect(0, 0, region.width, region.height).contains(seed.x, seed.y)) return region;
    const ChannelTest test(ColourAt(picture, seed), tolerance);
    const uchar* bits = picture.constBits();
    const auto line = std::size_t(picture.bytesPerLine());
    switch (picture.format()) {
        case QImage::Format_Indexed8: {
            // The colour test runs once per possible byte, so the fill itself needs only a lookup
            // per pixel.
            std::array<bool, 256> near{};
            const QList<QRgb> table = picture.colorTable();
            for (int i = 0; i < 256; ++i) {
                const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
                near[std::size_t(i)] = test(qRed(c), qGreen(c), qBlue(c));
            }
            Fill(region, seed,
                 [&](int x, int y) { return near[bits[std::size_t(y) * line + std::size_t(x)]]; });
            break;
        }
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32: {
            Fill(region, seed, [&](int x, int y) {
                // Alpha is ignored; only the stored colour channels are compared.
                const QRgb c = reinterpret_cast<const QRgb*>(bits + std::size_t(y) * line)[x];
                return test(qRed(c), qGreen(c), qBlue(c));
            });
            break;
        }
        case QImage::Format_RGB888: {
            Fill(region, seed, [&](int x, int y) {
                const uchar* c = bits + std::size_t(y) * line + 3 * std::size_t(x);
                return test(c[0], c[1], c[2]);
            });
            break;
        }
        default:
            // Rarer layouts are read as the common one; the seed's colour is the same.
            return FillFrom(picture.convertToFormat(QImage::Format_ARGB32), seed, tolerance);
    }
    return region;
}
