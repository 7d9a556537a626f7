// Any bytes as a .BMP file: its size read from the headers alone, then
// load, build the palette, draw unscaled, partly outside and stretched onto
// a small surface. A picture that loads has the size its headers gave.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

#include "suite/dib/dib.h"

namespace {
int FileOfBytes(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("fuzz_dib", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0) return -1;
    if (size && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return -1;
    return fd;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = FileOfBytes(data, size);
    if (fd < 0) return 0;
    CFile file("/proc/self/fd/" + std::to_string(fd), CFile::modeRead);
    const std::optional<CSize> headerSize = ReadDibFileSize(file);
    file.SeekToBegin();
    DibHandle dib = LoadDibFromFile(file);
    if (!dib) return 0;

    CPalette palette;
    BuildDibPalette(dib, &palette);
    void* p = MemLock(dib);
    const CRect whole{0, 0, DibPixelWidth(p), DibPixelHeight(p)};
    MemUnlock(dib);
    if (!headerSize || *headerSize != CSize{whole.right, whole.bottom}) __builtin_trap();
    Surface surface(24, 16);
    CDC dc(&surface, surface.Bounds());
    DrawDib(&dc, &whole, dib, &whole, &palette);
    const CRect partSource{-5, -3, 20, 9};
    const CRect partDest{2, 1, 27, 13};
    DrawDib(&dc, &partDest, dib, &partSource, nullptr);
    const CRect shrunk{0, 0, 11, 7};
    DrawDib(&dc, &shrunk, dib, &whole, &palette);
    const CRect grown{0, 0, 23, 15};
    DrawDib(&dc, &grown, dib, &partSource, nullptr);
    MemFree(dib);
    return 0;
}
