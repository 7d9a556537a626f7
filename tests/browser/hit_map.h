#pragma once
// Which area each pixel of a picture names, as our own model hits it
// (AreaAt: the first area hit, `default` only where no other is), beside
// what a browser said, and where the two part.
#include <string>
#include <vector>

#include "imagemap/area.h"

// A grid of the picture's pixels, every `step`th from the top left, row by
// row: the index of the area hit, or -1 for none.
struct HitMap {
    int width = 0;
    int height = 0;
    int step = 1;
    std::vector<int> hits;

    int Columns() const { return (width + step - 1) / step; }
    int Rows() const { return (height + step - 1) / step; }
};

HitMap OurHits(const std::vector<Area>& areas, int width, int height, int step);

// What differs, a line a pixel ("pixel (12, 30): the browser hits area 2,
// AreaAt area 0"), the first `most` of them and how many more; empty when
// the two agree. Grids of another size differ as a whole.
std::string HitDifferences(const HitMap& browser, const HitMap& ours, std::size_t most = 20);

// The map as text, a row a line: '.' for none, the index in 0-9a-z.
std::string DrawHits(const HitMap& map);
