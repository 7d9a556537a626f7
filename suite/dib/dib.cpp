// Questions about a packed DIB in a locked block. The block came from
// LoadDibFromFile, which accepted it, so the fields are read as they stand.
#include "dib.h"

#include "platform/gdi/dib_format.h"

namespace {
dib::HeaderFields Fields(const void* lpDib) {
    return dib::ReadHeaderFields(static_cast<const std::uint8_t*>(lpDib));
}
}  // namespace

std::uint8_t* DibPixelBits(void* lpDib) {
    return static_cast<std::uint8_t*>(lpDib) + dib::BitsOffset(Fields(lpDib));
}

std::int32_t DibPixelWidth(const void* lpDib) { return static_cast<std::int32_t>(Fields(lpDib).width); }

std::int32_t DibPixelHeight(const void* lpDib) {
    const std::int64_t height = Fields(lpDib).height;
    return static_cast<std::int32_t>(height < 0 ? -height : height);
}

std::uint16_t DibColorCount(const void* lpDib) {
    return static_cast<std::uint16_t>(dib::ColorTableEntries(Fields(lpDib)));
}

std::uint16_t DibColorTableBytes(const void* lpDib) {
    const dib::HeaderFields h = Fields(lpDib);
    return static_cast<std::uint16_t>(DibColorCount(lpDib) * dib::ColorEntryBytes(h));
}
