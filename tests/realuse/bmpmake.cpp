// Writes a small picture for a real-use test to put in a program's folder:
//   bmpmake FILE WIDTH HEIGHT BITS      BITS 8 (a 16-colour table) or 24
//   bmpmake FILE WIDTH HEIGHT place     24 bits whose colour names its place
// Diagonal bands of distinct colours, so any part of it holds several; or
// red = x mod 256, green = y mod 256, blue = x / 256 + 16 * (y / 256), so
// the colour shown at a screen point says which picture pixel is there.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/bmp_writer.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: bmpmake FILE WIDTH HEIGHT 8|24|place\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const bool place = std::strcmp(argv[4], "place") == 0;
    const int bits = place ? 24 : std::atoi(argv[4]);
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 24)) {
        std::fprintf(stderr, "bmpmake: bad size or depth\n");
        return 2;
    }
    bmp_test::BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitsPerPixel = static_cast<std::uint16_t>(bits);
    const auto table = bmp_test::TestTable(16);
    if (bits == 8) {
        spec.table = table;
        // A short table must be declared, or a reader looks for all 256 entries.
        spec.colorsUsed = static_cast<std::uint32_t>(table.size());
    }
    spec.bits = bmp_test::PackRows(width, height, bits, false, [&](int x, int y) -> std::uint32_t {
        if (place)
            return std::uint32_t((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) & 0xF) |
                                 ((y >> 8) & 0xF) << 4);
        const int band = (x + y) / 4 % 16;
        return bits == 8 ? band : table[band];
    });
    const bmp_test::Bytes file = bmp_test::WriteBmp(spec);
    FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "bmpmake: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
