/*
 * Reads and writes zero-terminated text in 128-byte record fields, with one cutting rule for
 * writing and for matching titles.
 */
#include "record_text.h"

#include <cstring>

std::string ReadRecordText(const std::uint8_t* field) {
    // Searches 127 bytes only; RecordTextEnds looks at all 128, so it also sees a zero in the last
    // byte.
    const void* zero = std::memchr(field, 0, kRecordTextMax);
    std::size_t length = zero ? static_cast<const std::uint8_t*>(zero) - field : kRecordTextMax;
    return std::string(reinterpret_cast<const char*>(field), length);
}

bool RecordTextEnds(const std::uint8_t* field) { return std::memchr(field, 0, kRecordTextField) != nullptr; }

std::string CutToRecordText(const std::string& text) {
    std::size_t length = text.find('\0');
    if (length == std::string::npos) length = text.size();
    if (length > kRecordTextMax) {
        length = kRecordTextMax;
        // Back to the first byte of the character that does not fit.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    return text.substr(0, length);
}

void WriteRecordText(std::uint8_t* field, const std::string& text) {
    std::string cut = CutToRecordText(text);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = 0;
}
