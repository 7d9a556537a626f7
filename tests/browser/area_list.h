#pragma once
// The areas a page's map is expected to hold, written one a line, so that
// the browser check can be pointed at any saved page:
//   rect 10,10,50,40
//   circle 60,40,20 nohref
//   poly 1,2, 30,4, 12,28
//   default
// Shapes as a map names them; "nohref" marks an area without a link, which
// takes no focus. Blank lines and what follows '#' are passed over.
#include <string>
#include <vector>

#include "imagemap/area.h"

struct AreaList {
    std::vector<Area> areas;
    // Why a line could not be read, with its number; empty when all were.
    std::string error;
};

AreaList ReadAreaList(const std::string& text);
