#include "pixel_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/file.h"

namespace {
const PixelList kBuiltIn = {
#include "generated/dissolve_order.inc"
};

// fgets over a file read in text mode: CR LF arrives as LF.
class TextModeLines {
   public:
    explicit TextModeLines(CFile& file) : m_file(file) {}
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
        int c = Get();
        if (c != '\r') return c;
        int after = Get();
        if (after == '\n') return '\n';
        if (after != EOF) --m_next;
        return '\r';
    }
    int Get() {
        if (m_next == m_end) {
            // Keeps the last byte, so that one can always be put back.
            if (m_end > 0) {
                m_buffer[0] = m_buffer[m_end - 1];
                m_next = m_end = 1;
            }
            m_end += m_file.Read(m_buffer + m_end, sizeof m_buffer - m_end);
            if (m_next == m_end) return EOF;
        }
        return static_cast<unsigned char>(m_buffer[m_next++]);
    }
    CFile& m_file;
    char m_buffer[512] = {};
    unsigned m_next = 0;
    unsigned m_end = 0;
    char m_pieces[8] = {};
};
}  // namespace

PixelList BuiltInPixelList() { return kBuiltIn; }

bool ReadPixelListFile(const std::string& path, PixelList* list, CFileException* error) {
    CFile file;
    if (!file.Open(path, CFile::modeRead, error)) return false;
    char buffer[5] = {};
    PixelList read = *list;
    bool any = false;
    try {
        TextModeLines lines(file);
        for (auto& entry : read) {
            any = lines.Gets(buffer, sizeof buffer) || any;
            entry = std::atoi(buffer);
        }
    } catch (const CFileException& e) {
        if (error) *error = e;
        return false;
    }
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
