// Writes a small picture for a real-use test to put in a program's folder:
//   bmpmake FILE WIDTH HEIGHT BITS      BITS 8 (a 16-colour table) or 24
// Diagonal bands of distinct colours, so any part of it holds several.
#include <cstdio>
#include <cstdlib>

#include "tests/support/bmp_writer.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: bmpmake FILE WIDTH HEIGHT 8|24\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int bits = std::atoi(argv[4]);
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
