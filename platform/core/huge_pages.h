#pragma once
// Zeroed memory from the system for large blocks, on a huge-page boundary,
// since only whole aligned huge pages can back it. The length is rounded to
// small pages only, so a tail costs small pages and never more than asked.
#include <cstddef>

// nullptr when the system has no room.
void* MapHugePages(std::size_t bytes);
void UnmapHugePages(void* data, std::size_t bytes);
