#pragma once
// Memory from the system for large blocks, on a huge-page boundary, since
// only whole aligned huge pages can back it. The length is rounded to small
// pages only, so a tail costs small pages and never more than asked.
//
// The last large block given back is kept for the next one of about its
// size: a picture opened again, or a window's surface made again at the next
// step of a resize, then costs no fresh pages for the system to clear. Kept,
// it is marked free, so the system may still take its pages when short.
#include <cstddef>

struct HugePages {
    void* data = nullptr;  // nullptr when the system has no room
    // False for a block given back earlier: its bytes are whatever its last
    // holder left, or zero where the system took the pages meanwhile.
    bool zeroed = false;
};

HugePages MapHugePages(std::size_t bytes);
void UnmapHugePages(void* data, std::size_t bytes);
// Gives the kept block back to the system; returns its length (0 if none).
std::size_t ReleaseSpareHugePages();
