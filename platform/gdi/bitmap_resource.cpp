/*
 * Turns a .BMP stored as a resource into a drawable bitmap. The file header is checked and stepped
 * over, the packed DIB behind it is parsed for its size and pixel offset, and the picture is
 * painted through a temporary context onto a new surface. Only after that succeeds does the
 * surface move into `out`, so earlier failures leave it untouched.
 */
#include "bitmap_resource.h"

#include "dc.h"
#include "dib_draw.h"
#include "dib_format.h"
#include "platform/core/resources.h"

namespace {
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint16_t kBitmapMark = 0x4D42;  // "BM"
}  // namespace

bool LoadBitmapResource(int id, CBitmap* out) {
    const BitmapResource* resource = FindBitmapResource(id);
    if (!out || !resource || !resource->bmpFile || resource->size < kFileHeaderBytes) return false;
    if (dib::ReadU16(resource->bmpFile) != kBitmapMark) return false;
    const std::uint8_t* packed = resource->bmpFile + kFileHeaderBytes;
    // Cannot wrap below zero: the size was checked against the header length above.
    const std::size_t bytes = resource->size - kFileHeaderBytes;
    const auto format = dib::ParseDib(packed, bytes);
    if (!format) return false;

    // Pixels a run-length picture skips stay black, as in a new bitmap.
    Surface surface(format->width, format->height, PixelFromRgb(0, 0, 0));
    CDC dc(&surface, surface.Bounds());
    const auto height = static_cast<unsigned>(format->height);
    const int ySrc = 0;  // the whole picture: the same row either way
    if (SetDIBitsToDevice(&dc, 0, 0, static_cast<unsigned>(format->width), height, 0, ySrc, 0, height,
                          packed + format->bitsOffset, packed, bytes, DIB_RGB_COLORS) == 0)
        return false;
    out->Attach(std::move(surface));
    return out->IsCreated();
}
