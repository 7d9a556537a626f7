/*
 * Learns how a page writes its tags and writes new tags the same way. LearnStyle takes votes from
 * sampled tags into a PageStyle, and the writing functions below it turn areas, maps and
 * attributes into UTF-8 text from that style, leaving the page's encoding to the caller. AreaTag
 * is the centre: it puts shape and coords back among the other attributes where they were read.
 * Values pass through QuotedValue and EscapedValue on their way into a tag.
 */
#include "page_style.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "area_reading.h"

namespace {

bool HasUpper(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
bool HasLower(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string InCase(std::string_view s, bool upper) {
    std::string out(s);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') c = char(c - 32);
        if (!upper && c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) { return InCase(a, false) == InCase(b, false); }

// The most common of the votes; the first of equals; `otherwise` for none.
template <class T>
T Majority(const std::vector<T>& votes, T otherwise) {
    std::map<T, std::size_t> counts;
    for (const T& v : votes) ++counts[v];
    std::size_t best = 0;
    // Walks the votes in their own order, not the map's sorted one, and replaces the best only for
    // a higher count. That is what lets the first of equals win: for b, a, a, b the answer is b.
    for (const T& v : votes)
        if (counts[v] > best) {
            best = counts[v];
            otherwise = v;
        }
    return otherwise;
}

// A name in mixed case such as "useMap" counts as lower case, and a tie or an empty list gives
// false.
bool MostlyUpper(const std::vector<std::string_view>& names) {
    std::size_t upper = 0, lower = 0;
    for (std::string_view n : names) {
        if (HasUpper(n) && !HasLower(n)) ++upper;
        if (HasLower(n)) ++lower;
    }
    return upper > lower;
}

struct Piece {
    std::string name;
    std::string value;
    bool hasValue = true;
};

std::string PieceText(const Piece& p, const PageStyle& style) {
    // Comes with its leading blank, as the other two forms do, so that the pieces can simply be
    // joined.
    if (p.hasValue) return AttributeText(p.name, p.value, style);
    // XHTML has no valueless attributes: nohref="nohref" there.
    if (style.voidEnd.find('/') != std::string::npos) return AttributeText(p.name, p.name, style);
    return " " + p.name;
}

}  // namespace

// If the page has areas, they alone decide on case, quotes and tag ends; the other tags vote only
// when there are none. Each trait is voted on by itself, and one without votes keeps its default.
PageStyle LearnStyle(const StyleSamples& samples) {
    PageStyle style;
    const std::vector<TagLook>& tags = samples.areas.empty() ? samples.others : samples.areas;
    std::vector<std::string_view> names, attributes;
    std::vector<char> quotes;
    std::vector<std::string> ends;
    for (const TagLook& t : tags) {
        names.push_back(t.name);
        attributes.insert(attributes.end(), t.attributeNames.begin(), t.attributeNames.end());
        quotes.insert(quotes.end(), t.quotes.begin(), t.quotes.end());
        // Only void tags can show whether the page closes them with "/>", so the others have no
        // vote here.
        if (t.isVoid) ends.emplace_back(t.end);
    }
    style.upperCaseTags = MostlyUpper(names);
    style.upperCaseAttributes = MostlyUpper(attributes);
    style.quote = Majority(quotes, '"');
    style.voidEnd = Majority(ends, std::string(">"));
    if (!samples.lineEnd.empty()) style.lineEnd = samples.lineEnd;
    style.indentStep = Majority(samples.indentSteps, style.indentStep);
    std::vector<std::string> separators;
    // A coords value in which no separator is found casts no vote.
    for (std::string_view c : samples.coords)
        if (std::string_view s = CoordsSeparatorOf(c); !s.empty()) separators.emplace_back(s);
    style.coordsSeparator = Majority(separators, style.coordsSeparator);
    return style;
}

// The value is escaped but the name goes in as it is, in the case the caller chose.
std::string AttributeText(std::string_view name, std::string_view value, const PageStyle& style) {
    return " " + std::string(name) + "=" + QuotedValue(value, style.quote);
}

namespace {

// Where shape and coords stood among the other attributes as read, and
// what they were; a new area has them first.
struct Placed {
    // Counts the attributes before it other than shape and coords: in alt, shape, href, coords it
    // is 1 for shape and 2 for coords.
    std::size_t at = 0;
    bool present = false;
    std::string name;
    std::string value;
    std::size_t order = 0;  // among all attributes as read
};

// Only the first shape and the first coords are placed; a repeated one counts among the others.
// With neither present, both stay at 0, the front of the tag.
void PlaceShapeAndCoords(const std::vector<AreaAttribute>& read, Placed& shape, Placed& coords) {
    std::size_t others = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        Placed* p = !shape.present && SameName(read[i].name, "shape")     ? &shape
                    : !coords.present && SameName(read[i].name, "coords") ? &coords
                                                                          : nullptr;
        if (!p) {
            ++others;
            continue;
        }
        *p = {others, true, read[i].name, read[i].value, i};
    }
    // One that was not there goes beside the other, shape first.
    if (!coords.present) coords.at = shape.at, coords.order = shape.order;
    if (!shape.present) shape.at = coords.at, shape.order = coords.order;
}

}  // namespace

std::string AreaTag(const Area& area, const PageStyle& style) {
    const PageOrigin* origin = std::get_if<PageOrigin>(&area.origin);
    const std::vector<AreaAttribute> none;
    const std::vector<AreaAttribute>& read = origin ? origin->attributesAsRead : none;
    Placed shape, coords;
    PlaceShapeAndCoords(read, shape, coords);
    // The old attributes are read again to tell a real change from none: while shape or coords
    // still mean the same, their text as read is written back, with its spelling and spacing.
    const AreaReading asRead = ReadArea(read);
    std::vector<Piece> pieces;
    for (const AreaAttribute& a : area.attributes) {
        // A name found exactly as read keeps its case; a new one takes the page's.
        const bool asWritten =
            std::any_of(read.begin(), read.end(), [&](const AreaAttribute& r) { return r.name == a.name; });
        pieces.push_back(
            {asWritten ? a.name : InCase(a.name, style.upperCaseAttributes), a.value, a.hasValue});
    }
    const auto styled = [&](const Placed& p, const char* name) {
        return p.present ? p.name : InCase(name, style.upperCaseAttributes);
    };
    // The key is twice the order read, plus one for coords. With only coords read, at order 3,
    // shape borrows that order and the keys are 6 and 7, so shape still comes first.
    std::vector<std::tuple<std::size_t, Placed, Piece>> inserted;  // keyed so that coords follow shape
    // Left out only for an area read without a shape that is still a rectangle, which is what HTML
    // takes a missing shape to mean.
    if (!origin || shape.present || area.shape != AreaShape::rect) {
        const bool same = shape.present && area.shape == asRead.shape;
        inserted.push_back(
            {2 * shape.order, shape, {styled(shape, "shape"), same ? shape.value : ShapeName(area.shape)}});
    }
    // A default area needs no coords, but a coords attribute that was read is not dropped.
    if (coords.present || area.shape != AreaShape::defaultArea) {
        const bool same = coords.present && area.coords == asRead.coords;
        // Changed coords keep the separator the area itself used; the page's common one steps in
        // where it had none.
        const std::string_view separator =
            coords.present ? CoordsSeparatorOf(coords.value) : std::string_view{};
        const std::string text =
            CoordsText(area.coords, separator.empty() ? std::string_view(style.coordsSeparator) : separator);
        inserted.push_back(
            {2 * coords.order + 1, coords, {styled(coords, "coords"), same ? coords.value : text}});
    }
    // The later one in first, so that the earlier one's place still holds.
    std::sort(inserted.begin(), inserted.end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    // For alt, shape, href, coords as read, pieces starts as alt, href; coords goes in at 2, then
    // shape at 1, which restores the order. Shape first would have put coords before href. The min
    // covers attributes removed since, when the old place may lie past the end.
    for (auto& [key, place, piece] : inserted)
        pieces.insert(pieces.begin() + std::ptrdiff_t(std::min(place.at, pieces.size())), piece);
    std::string tag = "<" + InCase("area", style.upperCaseTags);
    bool unquotedLast = false;
    for (const Piece& p : pieces) {
        const std::string text = PieceText(p, style);
        // Each round overwrites this, so after the loop it speaks for the last attribute only. One
        // without a value has no '=' and cannot swallow the slash.
        unquotedLast = text.find('=') != std::string::npos && text.back() != '"' && text.back() != '\'';
        tag += text;
    }
    // An unquoted value would take in the slash of a "/>" right after it.
    if (unquotedLast && style.voidEnd.front() == '/') tag += ' ';
    return tag + style.voidEnd;
}

std::string StyledName(std::string_view name, const PageStyle& style) {
    return InCase(name, style.upperCaseAttributes);
}

std::string MapStartTag(std::string_view name, const PageStyle& style) {
    return "<" + InCase("map", style.upperCaseTags) +
           AttributeText(InCase("name", style.upperCaseAttributes), name, style) + ">";
}

std::string MapEndTag(const PageStyle& style) { return "</" + InCase("map", style.upperCaseTags) + ">"; }

// Every '&' is escaped, so value must be plain text, not markup: "&amp;" would come out as
// "&amp;amp;". Quotation marks are escaped only where they would end the value; with quote 0 both
// kinds stay.
std::string EscapedValue(std::string_view value, char quote) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"' && quote == '"')
            out += "&quot;";
        else if (c == '\'' && quote == '\'')
            out += "&#39;";
        else
            out += c;
    }
    return out;
}

// An empty value must be quoted, or the parser would take what follows the '=' as the value.
bool MayGoUnquoted(std::string_view value) {
    return !value.empty() && value.find_first_of(" \t\n\f\r\"'=<>`") == std::string_view::npos;
}

// A quote of 0 means without quotes where possible: 120 stays bare, while a value with a blank in
// it falls back to double quotes.
std::string QuotedValue(std::string_view value, char quote) {
    if (quote == 0 && MayGoUnquoted(value)) return EscapedValue(value, 0);
    if (quote == 0) quote = '"';
    return quote + EscapedValue(value, quote) + quote;
}
