#include "pixel_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const PixelList kBuiltIn = {
#include "generated/dissolve_order.inc"
};

// fgets over a file read in text mode: CR LF arrives as LF.
class TextModeLines {
   public:
    explicit TextModeLines(std::FILE* file) : m_file(file) {}
    // Reads up to size - 1 characters, through the first line feed; false
    // (buffer untouched) when nothing is left.
    bool Gets(char* buffer, int size) {
        int n = 0;
        while (n < size - 1) {
            int c = Next();
            if (c == EOF) break;
            m_pieces[n++] = static_cast<char>(c);
            if (c == '\n') break;
        }
        if (n == 0) return false;
        std::memcpy(buffer, m_pieces, n);
        buffer[n] = '\0';
        return true;
    }

   private:
    int Next() {
        int c = std::fgetc(m_file);
        if (c != '\r') return c;
        int after = std::fgetc(m_file);
        if (after == '\n') return '\n';
        if (after != EOF) std::ungetc(after, m_file);
        return '\r';
    }
    std::FILE* m_file;
    char m_pieces[8] = {};
};
}  // namespace

PixelList BuiltInPixelList() { return kBuiltIn; }

bool ReadPixelListFile(const std::string& path, PixelList* list) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    TextModeLines lines(file);
    char buffer[5] = {};
    PixelList read = *list;
    bool any = false;
    for (auto& entry : read) {
        any = lines.Gets(buffer, sizeof buffer) || any;
        entry = std::atoi(buffer);
    }
    std::fclose(file);
    if (any) *list = read;
    return true;
}

DissolveMask BuildDissolveMask(const PixelList& list, int step) {
    DissolveMask mask{};
    for (int row = 0; row < 8; ++row) mask[2 * row] = 0xFF;
    int count = 8 * step;
    if (count > kPixelListLength) count = kPixelListLength;
    for (int k = 0; k < count; ++k) {
        int e = list[k];
        // 0 names no pixel; numbers beyond the cell would reach past the mask.
        if (e < 1 || e > 64) continue;
        int row = (e - 1) / 8;
        int bit = (e - 1) % 8;
        mask[2 * row] &= static_cast<std::uint8_t>(~(1u << bit));
    }
    return mask;
}
