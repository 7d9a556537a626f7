#pragma once
// UTF-8 a character at a time, for the page codec: a malformed byte reads
// as U+FFFD, as a browser reads it.
#include <cstddef>
#include <string>
#include <string_view>

inline std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The character at `at`, which moves past it.
inline char32_t NextCharacter(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned c = byte(at++);
    if (c < 0x80) return c;
    int more = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c <= 0xDF ? 1 : 0;
    if (more == 0 || c > 0xF4) return 0xFFFD;
    char32_t value = c & (0x3F >> more);
    const std::size_t start = at;
    for (int i = 0; i < more; ++i) {
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        value = value << 6 | (byte(at++) & 0x3F);
    }
    // Overlong forms, surrogates and what lies past U+10FFFF are malformed.
    const bool overlong = value < (more == 1 ? 0x80u : more == 2 ? 0x800u : 0x10000u);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        at = start;
        return 0xFFFD;
    }
    return value;
}
