/*
 * Carries areas over the clipboard in two forms: an exact line format of its own and HTML area
 * tags for other programs. MimeDataFor writes both; AreasFromMimeData prefers the own form and
 * falls back to importing the text. In the own form a heading line comes first, then a line for
 * each area, followed by a line for each of its attributes. DecodeAreas accepts a text whole or
 * not at all. PasteOffset stands apart and works out how far to move a pasted group so that it
 * stays on the picture.
 */
#include "area_clipboard.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {
constexpr std::string_view kHeading = "hotspot-studio areas 1";
const char kHex[] = "0123456789ABCDEF";

// Leaves no blank, line break or bare '%' in the result, which lets DecodeAreas split at line
// breaks and Words at blanks. "a b%" becomes "a%20b%25"; bytes from 0x7F up are escaped one by
// one.
std::string Escaped(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b > 0x20 && b < 0x7F && b != '%') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%4" has size 2 and is refused at i = 0, while "%41" has size
        // 3 and gives "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return out;
}

// Splits at each single blank and keeps empty words, so the result has at least one word, even for
// an empty line; AttributeLine relies on that when it reads words[0]. "= alt " gives "=", "alt"
// and an empty word, which is how an empty value survives.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at <= line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// "area SHAPE N N ...": a new area, or none for a line that is not one.
std::optional<Area> AreaLine(const std::vector<std::string_view>& words) {
    if (words.size() < 2 || words[0] != "area") return std::nullopt;
    const std::optional<AreaShape> shape = ShapeNamed(words[1]);
    // Only the spelling that EncodeAreas writes is taken, whatever else ShapeNamed may accept.
    if (!shape || words[1] != ShapeName(*shape)) return std::nullopt;
    Area area;
    area.shape = *shape;
    for (std::size_t i = 2; i < words.size(); ++i) {
        std::int32_t v = 0;
        const auto [end, error] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), v);
        // The whole word must be a number that fits 32 bits: "12x", an empty word and 3000000000
        // are all refused.
        if (error != std::errc{} || end != words[i].data() + words[i].size()) return std::nullopt;
        area.coords.push_back(v);
    }
    return area;
}

// "= NAME VALUE" or "! NAME" onto the area; false for anything else.
bool AttributeLine(const std::vector<std::string_view>& words, Area& area) {
    const bool valued = words[0] == "=";
    // The word count must match exactly: three with a value, two without.
    if ((!valued && words[0] != "!") || words.size() != (valued ? 3u : 2u)) return false;
    std::optional<std::string> name = Unescaped(words[1]);
    std::optional<std::string> value = valued ? Unescaped(words[2]) : std::string{};
    if (!name || name->empty() || !value) return false;
    area.attributes.push_back({std::move(*name), std::move(*value), valued});
    return true;
}

// Escapes what would end a double-quoted value or be read as markup. The ampersand is handled in
// the same pass as the rest, so the entities added here are not escaped again.
std::string AttributeValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        // One tag a line, whatever the value holds.
        else if (c == '\n')
            out += "&#10;";
        else if (c == '\r')
            out += "&#13;";
        else
            out += c;
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool HasAreaTag(std::string_view text) { return Lower(text).find("<area") != std::string::npos; }

// Limits a step so that the span from low to high stays within 0 to size. With size 100 and a span
// of 60 to 95, a step of 10 is cut to 5; a span of 20 to 140 is too wide and gets -20. An unknown
// size, 0 or less, leaves the step as it is.
std::int64_t Shift(std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t size) {
    if (size <= 0) return step;
    // Wider than the picture: its left (or top) edge on the picture's.
    if (high - low > size) return -low;
    // The test above guarantees -low <= size - high, which std::clamp requires of its bounds.
    return std::clamp(step, -low, size - high);
}
}  // namespace

std::string EncodeAreas(const std::vector<Area>& areas) {
    std::string text(kHeading);
    text += '\n';
    for (const Area& area : areas) {
        text += "area ";
        text += ShapeName(area.shape);
        for (const std::int32_t v : area.coords) text += ' ' + std::to_string(v);
        text += '\n';
        // The mark keeps an attribute with an empty value ("= NAME " with a trailing blank) apart
        // from one without any value ("! NAME").
        for (const AreaAttribute& a : area.attributes)
            text += (a.hasValue ? "= " : "! ") + Escaped(a.name) +
                    (a.hasValue ? ' ' + Escaped(a.value) : "") + '\n';
    }
    return text;
}

std::optional<std::vector<Area>> DecodeAreas(std::string_view text) {
    // The order matters: a text shorter than the heading fails the first comparison, so the second
    // substr, which throws when it starts past the end, is not reached.
    if (text.substr(0, kHeading.size()) != kHeading || text.substr(kHeading.size(), 1) != "\n")
        return std::nullopt;
    std::vector<Area> areas;
    std::string_view rest = text.substr(kHeading.size() + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // A last line without its line break means the text was cut short, so nothing of it is
        // used.
        if (end == std::string_view::npos) return std::nullopt;
        const std::vector<std::string_view> words = Words(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        if (std::optional<Area> area = AreaLine(words)) {
            // Attribute lines that follow go to this area, through areas.back(); one that comes
            // before the first area makes the whole text invalid.
            areas.push_back(std::move(*area));
        } else if (areas.empty() || !AttributeLine(words, areas.back())) {
            return std::nullopt;
        }
    }
    // A heading alone gives an empty list, which is not the same as nullopt.
    return areas;
}

// Writes the coordinates in the order the area holds them, without sorting a rectangle's corners,
// and an attribute without a value as its bare name.
std::string AreaTag(const Area& area) {
    std::string tag = "<area shape=\"" + std::string(ShapeName(area.shape)) + '"';
    if (area.shape != AreaShape::defaultArea) {
        std::string coords;
        for (const std::int32_t v : area.coords) coords += (coords.empty() ? "" : ",") + std::to_string(v);
        tag += " coords=\"" + coords + '"';
    }
    for (const AreaAttribute& a : area.attributes)
        tag += ' ' + a.name + (a.hasValue ? "=\"" + AttributeValue(a.value) + '"' : std::string());
    return tag + '>';
}

std::string AreaTags(const std::vector<Area>& areas) {
    std::string text;
    for (const Area& area : areas) text += AreaTag(area) + '\n';
    return text;
}

// Wraps bare area tags in a map of their own before the import; a text that has a map tag in any
// case goes in unchanged.
ImportedMap AreasFromText(const std::string& text) {
    // Lines copied from inside a map, without the map around them.
    if (Lower(text).find("<map") == std::string::npos) return ImportHtmlMap("<map>" + text + "</map>");
    return ImportHtmlMap(text);
}

std::unique_ptr<QMimeData> MimeDataFor(const std::vector<Area>& areas) {
    auto data = std::make_unique<QMimeData>();
    const std::string own = EncodeAreas(areas);
    data->setData(kAreasMimeType, QByteArray(own.data(), qsizetype(own.size())));
    const std::string tags = AreaTags(areas);
    data->setText(QString::fromUtf8(tags.data(), qsizetype(tags.size())));
    return data;
}

std::optional<ImportedMap> AreasFromMimeData(const QMimeData& data) {
    if (data.hasFormat(kAreasMimeType)) {
        // Must outlive the DecodeAreas call, which reads these bytes through a view.
        const QByteArray own = data.data(kAreasMimeType);
        if (std::optional<std::vector<Area>> areas = DecodeAreas(std::string_view(own.data(), own.size())))
            return ImportedMap{std::move(*areas), {}};
    }
    // Also reached when the own form is present but does not decode, so the tags beside it can
    // still be used.
    if (!data.hasText()) return std::nullopt;
    const std::string text = data.text().toStdString();
    if (!HasAreaTag(text)) return std::nullopt;
    return AreasFromText(text);
}

// Looks only for the format or an area tag and decodes nothing, so AreasFromMimeData may still
// find no usable areas after a true answer.
bool HoldsAreas(const QMimeData& data) {
    return data.hasFormat(kAreasMimeType) || (data.hasText() && HasAreaTag(data.text().toStdString()));
}

// Applies the same step across and down, each limited on its own by Shift. The results are held to
// the range of int, as a left edge at -2147483648 would need a shift one larger than an int can
// hold.
CPoint PasteOffset(const OutlineBox& group, QSize picture, int step) {
    const auto held = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {held(Shift(step, group.left, group.right, picture.width())),
            held(Shift(step, group.top, group.bottom, picture.height()))};
}
