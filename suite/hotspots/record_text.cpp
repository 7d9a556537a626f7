#include "record_text.h"

#include <cstring>

#include "utf8_sequence.h"

namespace {
// Whether `s` is UTF-8; a character the text ends inside counts as valid
// when `cutAllowed`, and `length` then ends before it.
bool IsUtf8(std::string_view s, bool cutAllowed, std::size_t& length) {
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = Utf8Sequence(s, at);
        if (n == kUtf8CutShort && cutAllowed) {
            length = at;
            return true;
        }
        if (n == 0 || n == kUtf8CutShort) return false;
        at += n;
    }
    length = s.size();
    return true;
}

// Windows-1252 where it differs from Latin-1; 0 where it leaves a byte undefined.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) {
        const unsigned char c = static_cast<unsigned char>(b);
        char32_t code = c;
        if (c >= 0x80 && c < 0xA0) code = kWindows1252[c - 0x80] ? kWindows1252[c - 0x80] : U'\uFFFD';
        AppendUtf8(out, code);
    }
    return out;
}
}  // namespace

std::string DecodeRecordText(std::string_view bytes) {
    std::size_t length = 0;
    return IsUtf8(bytes, false, length) ? std::string(bytes) : FromWindows1252(bytes);
}

std::string ReadRecordText(const std::uint8_t* field) {
    const void* zero = std::memchr(field, 0, kRecordTextMax);
    const std::size_t stored = zero ? static_cast<const std::uint8_t*>(zero) - field : kRecordTextMax;
    const std::string_view bytes(reinterpret_cast<const char*>(field), stored);
    // A text that fills the field may have had its last character cut by a
    // writer that cut at the byte; that piece is no character to show.
    std::size_t length = 0;
    if (stored == kRecordTextMax && IsUtf8(bytes, true, length)) return std::string(bytes.substr(0, length));
    return DecodeRecordText(bytes);
}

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
