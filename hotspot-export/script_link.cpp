/*
 * Reads a link's scheme byte by byte and returns it in lower case when it is on the short list of
 * script schemes; a relative link, a link without a colon and any other scheme give nullopt.
 */
#include "script_link.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 3> kScriptSchemes = {"javascript", "vbscript", "data"};
constexpr std::size_t kLongestScheme = 10;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
bool IsTabOrNewline(char c) { return c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::optional<std::string> ScriptScheme(const std::string& link) {
    std::size_t i = 0;
    while (i < link.size() && static_cast<unsigned char>(link[i]) <= 0x20) ++i;
    std::string scheme;
    for (; i < link.size() && link[i] != ':'; ++i) {
        const char c = link[i];
        if (IsTabOrNewline(c)) continue;
        // Anything else makes it a relative link, which runs nothing.
        if (scheme.empty() ? !IsAsciiLetter(c) : !IsSchemeChar(c)) return std::nullopt;
        // An eleventh character cannot belong to a listed scheme, the longest being "javascript"
        // with 10, so a long link is given up early.
        if (scheme.size() == kLongestScheme) return std::nullopt;
        // Setting bit 0x20 lowers a letter, 'J' (0x4A) to 'j' (0x6A), and leaves digits, '+', '-'
        // and '.' alone, as they have it already.
        scheme += static_cast<char>(c | 0x20);
    }
    if (i == link.size()) return std::nullopt;
    if (std::find(kScriptSchemes.begin(), kScriptSchemes.end(), scheme) == kScriptSchemes.end())
        return std::nullopt;
    return scheme;
}
