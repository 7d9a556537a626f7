#pragma once
// What the Arrange menu does to the selected areas, worked out without
// changing anything: where each goes (align, distribute, a move of them
// all) or the document's new order (restacking). The window hands the
// result to the document, which makes one step of it.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "imagemap/area.h"
#include "studio_document.h"

// The outline as drawn, corner to corner: a rectangle's ordered corners, a
// circle's box, a polygon's extreme points; none for `default`. In 64 bits:
// a stored shape may reach the ends of 32.
struct OutlineBox {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const OutlineBox&, const OutlineBox&) = default;
};
std::optional<OutlineBox> OutlineOf(const Area& area);
// The box round all of the areas that have one.
std::optional<OutlineBox> OutlineOf(const StudioDocument& doc, const std::vector<int>& ids);

// Each area that changes, by id, as it becomes.
using AreaChanges = std::vector<std::pair<int, Area>>;

// Every one of the areas moved by dx, dy; empty when one cannot be.
AreaChanges MovedBy(const StudioDocument& doc, const std::vector<int>& ids, int dx, int dy);

// Lined up on the selection's box: its left edge, right edge, top, bottom,
// the vertical line through its middle (centresAcross: horizontal centres
// alike) or the horizontal one (centresDown). Two areas at least.
enum class Alignment { left, right, top, bottom, centresAcross, centresDown };
AreaChanges Aligned(const StudioDocument& doc, const std::vector<int>& ids, Alignment how);

// The outer two stay; those between are moved so that the gaps between
// neighbours are equal. Three areas at least.
enum class Spread { across, down };
AreaChanges Distributed(const StudioDocument& doc, const std::vector<int>& ids, Spread how);

// The document's ids in their new order; `default` areas stay at the end.
// Front is first in the list, the area a browser follows where several
// overlap. forward and backward move each selected area one place.
enum class Restack { toFront, toBack, forward, backward };
std::vector<int> Restacked(const StudioDocument& doc, const std::vector<int>& ids, Restack how);
// Whether Restacked gives another order than the document's, from the
// places of these areas and of the `default` ones alone.
bool RestackChanges(const StudioDocument& doc, const std::vector<int>& ids, Restack how);

// The areas whose outline lies wholly inside the band (corners, ordered).
std::vector<int> Enclosed(const StudioDocument& doc, const CRect& band);
