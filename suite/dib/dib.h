#pragma once
// The DIB library: .BMP pictures read into one movable block (a DibHandle),
// questions about the picture held there, its palette, and drawing any
// rectangle of it. No state, no messages: failures are a null or zero result.
#include <cstdint>
#include <optional>

#include "platform/core/file.h"
#include "platform/core/memory_block.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"

// Reads the file (opened for reading, at its start) into a new block: the
// file without its 14-byte file header, as long as the whole file. Null for
// anything that is not a usable picture; file exceptions reach the caller.
DibHandle LoadDibFromFile(CFile& file);
// Whether the file (opened for reading) starts with the .BMP mark; leaves it
// at its start.
bool IsDibFile(CFile& file);
// The picture's size from the file's headers alone, its pixels unread: what
// LoadDibFromFile would give if the pixels are all there. None for a file
// whose headers are no usable picture's; file exceptions reach the caller.
std::optional<CSize> ReadDibFileSize(CFile& file);

// Queries on a locked block; they lock nothing themselves.
std::uint8_t* DibPixelBits(void* lpDib);
std::int32_t DibPixelWidth(const void* lpDib);
// The height as shown: positive for top-down pictures too.
std::int32_t DibPixelHeight(const void* lpDib);
std::uint16_t DibColorCount(const void* lpDib);
std::uint16_t DibColorTableBytes(const void* lpDib);

// Fills the empty palette object from the picture's colour table; false
// (object untouched) for a null handle or a picture without a table.
bool BuildDibPalette(DibHandle hDib, CPalette* palette);

// Draws `src` (picture pixels, y from the top row as shown) into `dest`,
// unscaled when the sizes match, else stretched. Returns the scan lines the
// platform drew; 0 is failure.
int DrawDib(CDC* dc, const CRect* dest, DibHandle hDib, const CRect* src, CPalette* palette);
