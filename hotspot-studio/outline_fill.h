#pragma once
// The pixels of a picture reached from one pixel through its four
// neighbours, each close in colour to that first pixel: the region an
// outline follows.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/geometry.h"

struct FilledRegion {
    int width = 0;
    int height = 0;
    // One byte a pixel, 1 inside, with a frame of one pixel all round
    // that is never inside: an edge's walk needs no bounds checks.
    std::vector<std::uint8_t> mask;
    // The region's first pixel in reading order: its top row's leftmost.
    CPoint first;
    std::size_t pixels = 0;

    std::size_t Stride() const { return std::size_t(width) + 2; }
    // x from -1 to width, y from -1 to height.
    bool In(int x, int y) const { return mask[std::size_t(y + 1) * Stride() + std::size_t(x + 1)] != 0; }
};

// A pixel belongs when none of its red, green and blue lies more than
// `tolerance` (0 to 255) from the first pixel's: per channel, so that 0
// takes that colour alone and 255 takes every pixel. Alpha is not looked
// at; a palette picture is compared by the colours its indices decode to.
// A seed outside the picture fills nothing.
FilledRegion FillFrom(const QImage& picture, CPoint seed, int tolerance);
