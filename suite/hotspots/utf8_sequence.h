#pragma once
// The one reading of a UTF-8 sequence that the record texts, the export's
// markup and a page's encoding check share.
#include <cstddef>
#include <string_view>

// Returned when the sequence is valid as far as the text goes but the text
// ends inside it.
inline constexpr std::size_t kUtf8CutShort = static_cast<std::size_t>(-1);

// The length of the sequence at `at` when whole and valid, kUtf8CutShort,
// or 0 when it is none: overlong, a surrogate, past U+10FFFF.
inline std::size_t Utf8Sequence(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range shuts out overlong forms, surrogates and
    // what lies past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= s.size()) return kUtf8CutShort;
        const unsigned char c = byte(at + i);
        if (i == 1 ? (c < low || c > high) : (c & 0xC0) != 0x80) return 0;
    }
    return length;
}
