/*
 * Settles a page's encoding by trying one kind of evidence after another and stopping at the first
 * answer. SniffPageEncoding tests for a byte-order mark, then runs PrescanForEncoding over the
 * head of the page, then checks the whole page with IsValidUtf8 before it falls back. The
 * prescan's helpers share one cursor, at, passed by reference: reading a tag leaves it on the '>'
 * or at the end of the bytes, and the prescan's loop steps past. Attribute names and values are
 * lower-cased as they are read, so later comparisons are plain.
 */
#include "page_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "suite/hotspots/utf8_sequence.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool StartsCaseless(std::string_view in, std::size_t at, std::string_view lower) {
    // at must not be beyond the end, or the unsigned difference wraps round; lower must already be
    // in lower case, since only the page's side is folded.
    if (in.size() - at < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (Lower(in[at + i]) != lower[i]) return false;
    return true;
}

struct Attribute {
    std::string name;
    std::string value;
};

// The value after '=', from `at`; false when the bytes run out first.
bool ReadValue(std::string_view in, std::size_t& at, std::string& value) {
    while (at < in.size() && IsBlank(in[at])) ++at;
    if (at >= in.size()) return false;
    const char first = in[at];
    if (first == '"' || first == '\'') {
        for (++at; at < in.size(); ++at) {
            if (in[at] == first) {
                ++at;
                return true;
            }
            value += Lower(in[at]);
        }
        return false;
    }
    if (first == '>') return true;
    for (; at < in.size(); ++at) {
        // A '/' does not end an unquoted value, so charset=utf-8/ followed by '>' gives "utf-8/".
        if (IsBlank(in[at]) || in[at] == '>') return true;
        value += Lower(in[at]);
    }
    return false;
}

// The prescan's "get an attribute": none at the tag's '>' or the end.
std::optional<Attribute> GetAttribute(std::string_view in, std::size_t& at) {
    while (at < in.size() && (IsBlank(in[at]) || in[at] == '/')) ++at;
    if (at >= in.size() || in[at] == '>') return std::nullopt;
    Attribute a;
    for (;; ++at) {
        if (at >= in.size()) return std::nullopt;
        const char c = in[at];
        if (c == '=' && !a.name.empty()) {
            ++at;
            return ReadValue(in, at, a.value) ? std::optional(a) : std::nullopt;
        }
        if (IsBlank(c)) break;
        if (c == '/' || c == '>') return a;
        a.name += Lower(c);
    }
    while (at < in.size() && IsBlank(in[at])) ++at;
    if (at >= in.size()) return std::nullopt;
    // No '=' after the blanks means an attribute without a value, and the cursor already stands at
    // whatever follows it.
    if (in[at] != '=') return a;
    ++at;
    return ReadValue(in, at, a.value) ? std::optional(a) : std::nullopt;
}

// The charset a `content` value names ("text/html; charset=koi8-r").
std::optional<std::string> CharsetInContent(std::string_view s) {
    for (std::size_t from = 0;;) {
        const std::size_t found = s.find("charset", from);
        if (found == std::string_view::npos) return std::nullopt;
        // In "text/html; charset=koi8-r" the word is found at 11, the '=' is at 18 and the label
        // runs from 19 up to 25.
        std::size_t i = found + 7;
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i >= s.size() || s[i] != '=') {
            // The word without '=' does not count; the search goes on from beyond it, so the loop
            // always advances.
            from = i;
            continue;
        }
        ++i;
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '"' || s[i] == '\'') {
            const std::size_t end = s.find(s[i], i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return EncodingForLabel(s.substr(i + 1, end - i - 1));
        }
        std::size_t end = i;
        while (end < s.size() && !IsBlank(s[end]) && s[end] != ';') ++end;
        return EncodingForLabel(s.substr(i, end - i));
    }
}

// A <meta>'s attributes from `at`, and the encoding they name, if any.
std::optional<std::string> MetaEncoding(std::string_view in, std::size_t& at) {
    std::vector<std::string> seen;
    bool gotPragma = false;
    // Unset until content yields an encoding or a charset attribute is seen. It is true for
    // content, which counts only beside an http-equiv of "content-type", and false for charset,
    // which counts alone.
    std::optional<bool> needPragma;
    std::optional<std::string> charset;
    while (std::optional<Attribute> a = GetAttribute(in, at)) {
        // Of attributes with the same name the first wins.
        if (std::find(seen.begin(), seen.end(), a->name) != seen.end()) continue;
        seen.push_back(a->name);
        if (a->name == "http-equiv") {
            gotPragma = gotPragma || a->value == "content-type";
        } else if (a->name == "content" && !charset) {
            if ((charset = CharsetInContent(a->value))) needPragma = true;
        } else if (a->name == "charset") {
            charset = EncodingForLabel(a->value);
            needPragma = false;
        }
    }
    if (!needPragma || (*needPragma && !gotPragma) || !charset) return std::nullopt;
    // A page read as bytes cannot be UTF-16 if its <meta> could be read.
    if (*charset == "UTF-16LE" || *charset == "UTF-16BE") return "UTF-8";
    if (*charset == "x-user-defined") return "windows-1252";
    return charset;
}

// Past a tag the prescan does not read: its attributes skipped.
void SkipTag(std::string_view in, std::size_t& at) {
    while (at < in.size() && !IsBlank(in[at]) && in[at] != '>') ++at;
    // Going through GetAttribute keeps a '>' inside a quoted value, as in title="x>y", from ending
    // the tag, and a tag written inside such a value from being read as one.
    while (GetAttribute(in, at)) {
    }
}

}  // namespace

std::optional<std::string> PrescanForEncoding(std::string_view bytes) {
    const std::string_view in = bytes.substr(0, std::min(bytes.size(), kEncodingPrescanBytes));
    for (std::size_t at = 0; at < in.size(); ++at) {
        if (in.compare(at, 4, "<!--") == 0) {
            // The search starts on the opening's own dashes, so an opening followed at once by '>'
            // is already a whole comment. The cursor is then left on that '>'.
            const std::size_t end = in.find("-->", at + 2);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 2;
        } else if (StartsCaseless(in, at, "<meta") && at + 5 < in.size() &&
                   (IsBlank(in[at + 5]) || in[at + 5] == '/')) {
            at += 5;
            if (std::optional<std::string> found = MetaEncoding(in, at)) return found;
        } else if (in[at] == '<' && at + 1 < in.size() &&
                   (IsAlpha(in[at + 1]) ||
                    (in[at + 1] == '/' && at + 2 < in.size() && IsAlpha(in[at + 2])))) {
            SkipTag(in, at);
        } else if (in[at] == '<' && at + 1 < in.size() &&
                   (in[at + 1] == '!' || in[at + 1] == '/' || in[at + 1] == '?')) {
            at = in.find('>', at + 2);
            if (at == std::string_view::npos) return std::nullopt;
        }
    }
    return std::nullopt;
}

PageEncoding SniffPageEncoding(std::string_view page) {
    if (page.substr(0, 3) == "\xEF\xBB\xBF") return {"UTF-8", 3, EncodingSource::byteOrderMark};
    if (page.substr(0, 2) == "\xFE\xFF") return {"UTF-16BE", 2, EncodingSource::byteOrderMark};
    if (page.substr(0, 2) == "\xFF\xFE") return {"UTF-16LE", 2, EncodingSource::byteOrderMark};
    if (std::optional<std::string> named = PrescanForEncoding(page)) return {*named, 0, EncodingSource::meta};
    // A page of plain ASCII, or an empty one, is valid UTF-8, so windows-1252 is left for pages
    // with bytes that UTF-8 does not allow.
    if (IsValidUtf8(page)) return {"UTF-8", 0, EncodingSource::validUtf8};
    return {"windows-1252", 0, EncodingSource::fallback};
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = begin;
    const auto* end = p + bytes.size();
    while (p < end) {
        // Eight ASCII bytes at a time: most of a page is markup.
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // The mask picks the top bit of each of the eight bytes; one set bit sends the loop to
            // the slower path, which takes one character before trying a word again. memcpy lets p
            // be at any alignment.
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const std::size_t length = Utf8Sequence(bytes, std::size_t(p - begin));
        if (length == 0 || length == kUtf8CutShort) return false;
        p += length;
    }
    return true;
}
