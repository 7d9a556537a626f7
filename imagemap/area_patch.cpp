/*
 * Produces the bytes of an area's start tag while disturbing the page as little as it can.
 * AreaTagBytes tries the original bytes, then Patched, then a tag written anew; a step that cannot
 * vouch for its result gives none and the next one takes over. What changed is found by running
 * ReadArea again over the attributes kept in the page origin and comparing. Changes names the
 * values to replace, and ValueReplaced turns each into a splice in page offsets.
 */
#include "area_patch.h"

#include <algorithm>

#include "area_reading.h"

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// Same attributes in the same order, `shape` and `coords` where the tag has
// them: then only values changed, and each can be put in its place.
bool SameAttributes(const Area& area, const AreaReading& read) {
    if (area.attributes.size() != read.attributes.size()) return false;
    for (std::size_t i = 0; i < area.attributes.size(); ++i)
        if (!SameName(area.attributes[i].name, read.attributes[i].name) ||
            area.attributes[i].hasValue != read.attributes[i].hasValue)
            return false;
    // A changed shape or coords needs an attribute to hold it: a tag without `shape` reads as a
    // rectangle, so making it a circle means a new tag.
    return (area.shape == read.shape || read.hasShape) && (area.coords == read.coords || read.hasCoords);
}

// The new value of each attribute as read that changed, by its index.
std::vector<std::pair<std::size_t, std::string>> Changes(const Area& area, const PageOrigin& o,
                                                         const AreaReading& read) {
    std::vector<std::pair<std::size_t, std::string>> changes;
    bool shape = false, coords = false;
    std::size_t other = 0;
    for (std::size_t j = 0; j < o.attributesAsRead.size(); ++j) {
        const AreaAttribute& r = o.attributesAsRead[j];
        if (!shape && SameName(r.name, "shape")) {
            shape = true;
            // Shapes are compared, not words, so a `RECTANGLE` that is still a rectangle stays as
            // written.
            if (area.shape != read.shape) changes.push_back({j, ShapeName(area.shape)});
        } else if (!coords && SameName(r.name, "coords")) {
            coords = true;
            // The page's own separator is kept: "10, 20, 30, 40" moved 5 to the right becomes "15,
            // 20, 35, 40".
            const std::string_view separator = CoordsSeparatorOf(r.value);
            if (area.coords != read.coords)
                changes.push_back({j, CoordsText(area.coords, separator.empty() ? "," : separator)});
        } else {
            // `other` counts only what ReadArea put among the other attributes, repeated `shape`
            // and `coords` included, so both must sort them alike. SameAttributes has to pass
            // first, or this index could run past the end.
            const AreaAttribute& a = area.attributes[other++];
            if (a.value != r.value) changes.push_back({j, a.value});
        }
    }
    return changes;
}

std::optional<std::string> Patched(const Area& area, const PageOrigin& o, std::string_view page,
                                   const PageCodec& codec, const PageStyle& style) {
    const AreaReading read = ReadArea(o.attributesAsRead);
    if (o.spans.size() != o.attributesAsRead.size() || !SameAttributes(area, read)) return std::nullopt;
    const auto changes = Changes(area, o, read);
    std::string tag(page.substr(o.begin, o.end - o.begin));
    // From the last so that the earlier spans still hold.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        const AttributeSpan& span = o.spans[it->first];
        // A span outside the tag would make the subtractions below wrap round or reach past the
        // tag's text.
        if (span.valueBegin < o.begin || span.valueEnd > o.end) return std::nullopt;
        const std::optional<Splice> s = ValueReplaced(page, span, it->second, codec, style);
        if (!s) return std::nullopt;
        // Splices count from the start of the page, the tag from its own: with the tag at 100,
        // bytes 110 to 112 are replaced at 10.
        tag.replace(s->begin - o.begin, s->end - s->begin, s->text);
    }
    return tag;
}

}  // namespace

// An area moved away and back counts as unchanged, and a coordinate written 10.7 keeps its
// fraction in the page, since both sides are compared as 10.
bool AreaUnchanged(const Area& area) {
    const PageOrigin* o = std::get_if<PageOrigin>(&area.origin);
    if (!o) return false;
    const AreaReading read = ReadArea(o->attributesAsRead);
    return area.shape == read.shape && area.coords == read.coords && area.attributes == read.attributes;
}

std::string AreaTagBytes(const Area& area, bool fromThisPage, std::string_view page, const PageCodec& codec,
                         const PageStyle& style) {
    const PageOrigin* o = std::get_if<PageOrigin>(&area.origin);
    if (fromThisPage && o && o->begin < o->end && o->end <= page.size()) {
        if (AreaUnchanged(area)) return std::string(page.substr(o->begin, o->end - o->begin));
        if (std::optional<std::string> patched = Patched(area, *o, page, codec, style)) return *patched;
    }
    return codec.Encode(AreaTag(area, style));
}

std::optional<Splice> ValueReplaced(std::string_view page, const AttributeSpan& span, std::string_view value,
                                    const PageCodec& codec, const PageStyle& style) {
    // A valueless attribute has an empty span, so giving it a value ends here.
    if (span.valueBegin >= span.valueEnd || span.valueEnd > page.size()) return std::nullopt;
    if (span.quote == 0) {
        const char quote = MayGoUnquoted(value) ? 0 : style.quote ? style.quote : '"';
        return Splice{span.valueBegin, span.valueEnd, codec.Encode(QuotedValue(value, quote))};
    }
    // The quote is encoded because it may take more than one byte, two in UTF-16 for instance.
    const std::string quote = codec.Encode(std::string(1, span.quote));
    const std::size_t inner = span.valueBegin + quote.size(), innerEnd = span.valueEnd - quote.size();
    // The length test comes first: in a span too short for two quotes, `innerEnd` is no usable
    // offset.
    if (span.valueEnd - span.valueBegin < 2 * quote.size() ||
        page.substr(span.valueBegin, quote.size()) != quote || page.substr(innerEnd, quote.size()) != quote)
        return std::nullopt;
    // The quotes stay, so the value is escaped for that very quote character.
    return Splice{inner, innerEnd, codec.Encode(EscapedValue(value, span.quote))};
}
