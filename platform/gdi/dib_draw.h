#pragma once
// Drawing packed DIBs onto device contexts. `info` points at the header of
// a packed DIB; `infoBytes` is how many bytes are readable from there (the
// rest of its memory block). No read ever leaves those bytes: a bad picture
// draws nothing or less.
#include <cstddef>
#include <cstdint>

class CDC;

enum DibColorUse { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

// Unscaled copy. For a bottom-up picture ySrc counts from the bottom row
// (the classic lower-left origin); for a top-down picture from the top row.
// Returns the number of scan lines drawn, 0 on failure.
int SetDIBitsToDevice(CDC* dc, int xDest, int yDest, unsigned width, unsigned height, int xSrc, int ySrc,
                      unsigned startScan, unsigned scanLines, const void* bits, const void* info,
                      std::size_t infoBytes, unsigned colorUse);

// Scaled copy by pixel deletion and repetition (any stretch mode draws as
// COLORONCOLOR); the source rectangle has the same origin rule as above.
// Returns the number of scan lines of the source that were used, 0 on failure.
int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const void* info, std::size_t infoBytes,
                  unsigned colorUse, std::uint32_t rop);
