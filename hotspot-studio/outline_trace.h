#pragma once
// The outline tool's work, no widgets: the region around a clicked pixel
// (outline_fill.h), the outer edge of it walked along the pixels' sides,
// and that edge thinned to a polygon (outline_simplify.h).
#include <QImage>
#include <cstddef>
#include <vector>

#include "outline_fill.h"
#include "platform/gdi/geometry.h"

// The region's outer edge as the corners where it turns, clockwise on the
// screen, from the top left corner of region.first. A region's pixels
// touching only at a corner are walked as joined, so the edge is one
// simple ring: what it encloses beyond the region (holes, and pockets open
// only through a corner) is inside, as the outline's edge leaves it.
std::vector<CPoint> OuterEdge(const FilledRegion& region);

struct OutlineOptions {
    // Per channel, from the clicked pixel's colour (FillFrom).
    int colourTolerance = 32;
    // How far, in pixels, the polygon may stray from the region's edge; a
    // small region's polygon keeps closer, to a part of its size.
    double pixels = 1;
    // The most points the polygon may have; 0 for no cap.
    std::size_t mostPoints = 0;
};

struct Outline {
    // Empty when the pixel lies outside the picture.
    std::vector<CPoint> points;
    // What the polygon keeps to: options.pixels or less, or more where
    // the cap forced it.
    double tolerance = 0;
    std::size_t regionPixels = 0;
};

Outline OutlineAt(const QImage& picture, CPoint pixel, const OutlineOptions& options);
