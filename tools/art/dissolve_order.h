#pragma once
// The order in which the dissolve changes the 64 pixels of an 8 x 8 cell.
#include <vector>

// Pixel numbers 1..64 (row-major, 1-based), each once, in the order they change.
std::vector<int> DissolveOrder();
