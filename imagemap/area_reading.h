#pragma once
// An `<area>`'s attributes as the area a browser sees: the shape its
// `shape` names (a word it does not know is a rectangle), the numbers of its
// `coords` read by the HTML standard's rules for a list of floating-point
// numbers (any run of blanks, commas and semicolons between them, junk
// before a number skipped, what does not parse a zero), each cut toward
// zero to whole pixels and held to 32 bits. The parser and the rewriter
// both read areas here, so that an area nobody edited compares equal.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "imagemap/area.h"

// The numbers a `coords` value holds, before any shape's rules.
std::vector<double> NumberList(std::string_view value);

struct AreaReading {
    AreaShape shape = AreaShape::rect;
    // As the browser uses them: a polygon's odd last number dropped; a
    // shape's too few numbers kept, since the area is still listed.
    std::vector<std::int32_t> coords;
    // Every attribute but `shape` and `coords`, in order.
    std::vector<AreaAttribute> attributes;
    std::string shapeAsWritten;
    bool hasShape = false;
    bool hasCoords = false;
    // For the user, one phrase each ("names the shape \"star\", which ...").
    std::vector<std::string> problems;
};

AreaReading ReadArea(const std::vector<AreaAttribute>& attributes);

// How many numbers a browser needs for the shape: 4, 3, 6, or 0.
std::size_t LeastCoords(AreaShape shape);

// Coordinates as a `coords` value: "10,20,30,40", or with the separator given.
std::string CoordsText(const std::vector<std::int32_t>& coords, std::string_view separator = ",");

// The separator a written `coords` value uses: ", ", ",", " ", or none.
std::string_view CoordsSeparatorOf(std::string_view value);
