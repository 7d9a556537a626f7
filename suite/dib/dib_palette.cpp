// A picture's colour table as a logical palette, built through the
// classic temporary record.
#include <cstring>

#include "dib.h"
#include "platform/gdi/dib_format.h"

namespace {

constexpr std::uint16_t kPaletteVersion = 0x300;
constexpr std::size_t kRecordHeaderBytes = 4;
constexpr std::size_t kRecordSlackBytes = 4;  // the record's declared first entry
constexpr std::size_t kPaletteEntryBytes = 4;

// Writes the version and count, then `count` four-byte entries behind them; entry 2 lands at 4 + 4
// * 2 = 12. The source advances by its own entry size, which depends on the picture's header.
void FillRecord(std::uint8_t* record, const std::uint8_t* dibBlock, std::uint16_t count) {
    const dib::HeaderFields h = dib::ReadHeaderFields(dibBlock);
    const std::uint8_t* entry = dibBlock + dib::ColorTableOffset(h);
    const std::uint32_t entryBytes = dib::ColorEntryBytes(h);
    const std::uint16_t head[2] = {kPaletteVersion, count};
    std::memcpy(record, head, kRecordHeaderBytes);
    for (std::uint16_t i = 0; i < count; ++i, entry += entryBytes) {
        // The colour table stores blue first and the palette record red first, so 10 20 30 becomes
        // 30 20 10, with zero flags.
        const std::uint8_t rgbf[kPaletteEntryBytes] = {entry[2], entry[1], entry[0], 0};
        std::memcpy(record + kRecordHeaderBytes + kPaletteEntryBytes * i, rgbf, kPaletteEntryBytes);
    }
}

}  // namespace

bool BuildDibPalette(DibHandle hDib, CPalette* palette) {
    if (!hDib) return false;
    const auto* dibBlock = static_cast<const std::uint8_t*>(MemLock(hDib));
    const std::uint16_t count = DibColorCount(dibBlock);
    // The count needs the locked block, so this way out must unlock it too, as each later one
    // does.
    if (count == 0 || !palette) {
        MemUnlock(hDib);
        return false;
    }
    // For 256 colours this is 4 + 4 + 4 * 256 = 1032 bytes, of which FillRecord writes the first
    // 1028.
    OwnedBlock recordBlock(MemAlloc(kRecordHeaderBytes + kRecordSlackBytes + kPaletteEntryBytes * count));
    if (!recordBlock) {
        MemUnlock(hDib);
        return false;
    }
    auto* record = static_cast<std::uint8_t*>(MemLock(recordBlock.get()));
    FillRecord(record, dibBlock, count);
    const bool made = palette->CreatePalette(reinterpret_cast<const LOGPALETTE*>(record));
    // Unlocked by hand before the owner frees the record on return.
    MemUnlock(recordBlock.get());
    MemUnlock(hDib);
    return made;
}
