#pragma once
// The fewest of a chain's own points, first and last kept, whose polygon
// passes within a tolerance of every point dropped: each edge a shortcut
// along which every point it skips lies within the tolerance of it. Found
// by a breadth-first walk over every shortcut, each point's shortcuts
// found at once by narrowing a wedge of directions (the outline's edges
// are long, so a point has many).
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gdi/geometry.h"

// Indices into chain, from 0 to chain.size() - 1; of the fewest, those
// whose `preference` (one for each point) adds up highest. None when
// finding them would take more than `budget` steps of the wedges.
std::optional<std::vector<std::size_t>> FewestShortcuts(const std::vector<CPoint>& chain, double tolerance,
                                                        std::size_t budget,
                                                        const std::vector<double>& preference);
// The same by always taking the farthest shortcut: about as few, and a
// walk over the chain about once.
std::vector<std::size_t> FarthestShortcuts(const std::vector<CPoint>& chain, double tolerance);
