/*
 * Walks gumbo's tree of a page in document order and fills a ParsedPage with its maps, areas,
 * images, base address, notes and style. gumbo's offsets count bytes of the UTF-8 text, so
 * positions are worked out there and pass through PageOffset just before they are stored. During
 * the walk the reader also gathers tag samples and one MapRange per map; Finish, which must come
 * last, turns them into the page's style and each map's areaLead. Limits cut the lists short, and
 * the notes then say so.
 */
#include "page_tree.h"

#include <algorithm>

#include "area_reading.h"

namespace {

// Both markers stand where a map's index would, so they must be told apart before m_page.maps is
// indexed. Areas under kNoMap are counted for a note; those under kCutMap are dropped without
// being counted.
constexpr std::size_t kNoMap = std::size_t(-1);
// Inside a map past the limit: its areas are not listed either.
constexpr std::size_t kCutMap = std::size_t(-2);
// The page's other tags looked at for its style, at most.
constexpr std::size_t kStyleSamples = 2000;
// How far back a line's start is looked for: one long line must not make
// every area's look quadratic.
constexpr std::size_t kFarthestLineStart = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Copies nothing: the view is valid only as long as the text gumbo parsed.
std::string_view Piece(const GumboStringPiece& p) { return {p.data ? p.data : "", p.length}; }

bool IsVoid(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_AREA:
        case GUMBO_TAG_BASE:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_META:
        case GUMBO_TAG_PARAM:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_TRACK:
        case GUMBO_TAG_WBR:
            return true;
        default:
            return false;
    }
}

const GumboAttribute* AttributeAt(const GumboElement& e, unsigned i) {
    return static_cast<const GumboAttribute*>(e.attributes.data[i]);
}

// gumbo leaves a valueless attribute's value positions unset (whatever
// the memory held) and points its original value at the name.
bool HasValue(const GumboAttribute* a) { return a->original_value.data != a->original_name.data; }

// A valued attribute's value in the text, quotes included: gumbo's own
// start skips a character reference an unquoted value begins with.
struct ValueSpan {
    std::size_t begin;
    std::size_t end;
    char quote;
};
// Starts at the end of the name and steps over blanks, one '=' and blanks again. Call it for
// valued attributes only: in `nohref alt="x"` it would take `alt="x"` for the value of nohref.
ValueSpan ValueSpanOf(const GumboAttribute* a, std::string_view text) {
    std::size_t at = a->name_end.offset;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at < text.size() && text[at] == '=') ++at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        const std::size_t close = text.find(text[at], at + 1);
        // The end lies one past the closing quote; a quote that is never closed runs to the end of
        // the text.
        return {at, close == std::string_view::npos ? text.size() : close + 1, text[at]};
    }
    // A slash does not end an unquoted value: in `href=a/>` the value is `a/`, as HTML reads it.
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '>') ++end;
    return {at, end, 0};
}

// An absent attribute gives nullopt, one that is present but empty gives an empty string. The
// value is gumbo's, with character references already decoded, so its length says nothing about
// the text's offsets.
std::optional<std::string> ValueOf(const GumboElement& e, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, name);
    if (!a) return std::nullopt;
    return std::string(a->value);
}

// Where the last thing under a node ends in the text, for an element gumbo
// gives no end (the adoption of a misnested <a> closes it unsaid).
std::size_t EndOfDescendants(const GumboNode* top, std::size_t from) {
    // Keeps the farthest end seen, so the order in which the stack yields the nodes does not
    // matter. The explicit stack keeps a deeply nested page from using up the call stack.
    std::size_t end = from;
    std::vector<const GumboNode*> stack{top};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            end =
                std::max<std::size_t>(end, node->v.text.start_pos.offset + node->v.text.original_text.length);
            continue;
        }
        const GumboElement& e = node->v.element;
        // Elements the parser made up have no tag in the text and add no end of their own, but
        // their children are still looked at.
        if (e.original_tag.length > 0)
            end = std::max<std::size_t>(end, e.start_pos.offset + e.original_tag.length);
        if (e.original_end_tag.length > 0)
            end = std::max<std::size_t>(end, e.end_pos.offset + e.original_end_tag.length);
        for (unsigned i = 0; i < e.children.length; ++i)
            stack.push_back(static_cast<const GumboNode*>(e.children.data[i]));
    }
    return end;
}

// What is kept of a map in UTF-8 offsets until Finish. An area must lie between contentBegin and
// contentEnd to be listed; lastAreaLead is where the blanks before the last area begin.
struct MapRange {
    std::size_t contentBegin = 0;  // UTF-8
    std::size_t contentEnd = 0;
    std::size_t lastAreaBegin = 0;
    std::size_t lastAreaLead = 0;
    bool hasAreas = false;
};

// Serves a single Read: the counters, ranges and samples are not reset. m_ranges[i] belongs to
// m_page.maps[i], so the page must come in without maps and both must grow together.
class TreeReader {
   public:
    TreeReader(const PageText& text, const PageLimits& limits, ParsedPage& page)
        : m_text(text), m_utf8(text.Utf8()), m_limits(limits), m_page(page) {}
    void Read(const GumboNode* document);

   private:
    // A node still to be visited, with what it inherits: the innermost map around it (or a marker)
    // and whether a <noscript> encloses it.
    struct Frame {
        const GumboNode* node;
        std::size_t map;
        bool noscript;
    };
    void Element(const Frame& frame, std::vector<Frame>& stack);
    std::size_t AddMap(const GumboNode* node, bool noscript, std::size_t outer);
    void AddArea(const GumboElement& e, std::size_t map);
    void AddImage(const GumboElement& e);
    void Sample(const GumboElement& e, bool area);
    void ReadAttributes(const GumboElement& e, std::vector<AreaAttribute>& read,
                        std::vector<AttributeSpan>& spans) const;
    void Finish();

    std::size_t PageAt(std::size_t utf8) const { return m_text.PageOffset(utf8); }
    // Cut to the text's length, which AddMap's clamp relies on: its lower bound must not exceed
    // its upper one.
    std::size_t TagEnd(const GumboElement& e) const {
        return std::min(m_utf8.size(), std::size_t(e.start_pos.offset) + e.original_tag.length);
    }
    std::string LineIndent(std::size_t at) const;
    std::string MapLabel(std::size_t map) const;

    const PageText& m_text;
    std::string_view m_utf8;
    const PageLimits& m_limits;
    ParsedPage& m_page;
    // Holds views into the parsed text and gumbo's tree, so both must live until Finish has called
    // LearnStyle.
    StyleSamples m_samples;
    std::vector<MapRange> m_ranges;
    std::size_t m_areas = 0;
    std::size_t m_outside = 0;
    bool m_areasCut = false;
    bool m_mapsCut = false;
};

void TreeReader::Read(const GumboNode* document) {
    std::vector<Frame> stack{{document, kNoMap, false}};
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        const GumboNode* node = frame.node;
        // A template's content is no part of the page until a script uses it.
        if (node->type == GUMBO_NODE_TEMPLATE) continue;
        if (node->type == GUMBO_NODE_ELEMENT) {
            Element(frame, stack);
        } else if (node->type == GUMBO_NODE_DOCUMENT) {
            const GumboVector& children = node->v.document.children;
            // Pushed last to first, so that the first child is popped first. Map numbers, area
            // numbers and the choice of the base address all depend on this document order.
            for (unsigned i = children.length; i-- > 0;)
                stack.push_back({static_cast<const GumboNode*>(children.data[i]), kNoMap, false});
        }
    }
    Finish();
}

void TreeReader::Element(const Frame& frame, std::vector<Frame>& stack) {
    const GumboElement& e = frame.node->v.element;
    std::size_t map = frame.map;
    bool noscript = frame.noscript;
    // Leaves out SVG and MathML elements, and elements the parser added itself, which have no
    // place in the text to point at.
    const bool html = e.tag_namespace == GUMBO_NAMESPACE_HTML && e.original_tag.length > 0;
    if (html && e.tag == GUMBO_TAG_MAP) {
        // Below a map past the limit everything stays cut; otherwise a nested map takes over, and
        // the areas beneath it go to it alone.
        map = map == kCutMap ? kCutMap : AddMap(frame.node, noscript, map);
    } else if (html && e.tag == GUMBO_TAG_AREA) {
        AddArea(e, map);
    } else if (html && e.tag == GUMBO_TAG_IMG) {
        AddImage(e);
    } else if (html && e.tag == GUMBO_TAG_BASE && !m_page.baseHref) {
        // A <base> without href leaves baseHref unset, so the first one that has an href wins.
        m_page.baseHref = ValueOf(e, "href");
    }
    noscript = noscript || (html && e.tag == GUMBO_TAG_NOSCRIPT);
    // Areas are sampled in AddArea instead, and only once they are accepted.
    if (html && e.tag != GUMBO_TAG_AREA) Sample(e, false);
    for (unsigned i = e.children.length; i-- > 0;)
        stack.push_back({static_cast<const GumboNode*>(e.children.data[i]), map, noscript});
}

std::size_t TreeReader::AddMap(const GumboNode* node, bool noscript, std::size_t outer) {
    if (m_page.maps.size() >= m_limits.maps) {
        m_mapsCut = true;
        return kCutMap;
    }
    const GumboElement& e = node->v.element;
    PageMap map;
    map.name = ValueOf(e, "name");
    map.id = ValueOf(e, "id");
    const std::size_t start = e.start_pos.offset, startEnd = TagEnd(e);
    // A map closed implicitly counts as having no end tag even if gumbo holds an end tag's text
    // for it: that text may be another element's, and its length must not be added to the map.
    const bool endTag =
        !(node->parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) && e.original_end_tag.length > 0;
    // For `<map name="m"><area></map>` at offset 0, the start tag ends at 14, the content at 20
    // and the end tag at 26. Without an end tag of its own, endBegin and endEnd are the same
    // place.
    const std::size_t ended = e.end_pos.offset > start ? e.end_pos.offset : EndOfDescendants(node, startEnd);
    const std::size_t end = std::clamp<std::size_t>(ended, startEnd, m_utf8.size());
    const std::size_t endEnd = std::min(m_utf8.size(), end + (endTag ? e.original_end_tag.length : 0));
    map.startBegin = PageAt(start);
    map.startEnd = PageAt(startEnd);
    map.endBegin = PageAt(end);
    map.endEnd = PageAt(endEnd);
    map.indent = LineIndent(start);
    m_page.maps.push_back(std::move(map));
    m_ranges.push_back({startEnd, end, 0, 0, false});
    const std::size_t index = m_page.maps.size() - 1;
    if (noscript)
        m_page.notes.push_back("The " + MapLabel(index) +
                               " is inside <noscript>: a browser shows it only with scripts off.");
    // Element never calls this with kCutMap, so an outer other than kNoMap is a real index that
    // MapLabel can take.
    if (outer != kNoMap)
        m_page.notes.push_back("The " + MapLabel(index) + " is inside the " + MapLabel(outer) +
                               "; its areas are listed with the inner map alone.");
    return index;
}

// Appends one entry to each list per attribute, in gumbo's order, so that read[i], spans[i] and
// the element's attribute i belong together; AddImage counts on it. Names are kept as the page
// spells them, values decoded.
void TreeReader::ReadAttributes(const GumboElement& e, std::vector<AreaAttribute>& read,
                                std::vector<AttributeSpan>& spans) const {
    read.reserve(e.attributes.length);
    spans.reserve(e.attributes.length);
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const GumboAttribute* a = AttributeAt(e, i);
        const bool valued = HasValue(a);
        read.push_back({std::string(Piece(a->original_name)), a->value, valued});
        AttributeSpan s;
        s.nameBegin = PageAt(a->name_start.offset);
        s.nameEnd = PageAt(a->name_end.offset);
        // An attribute without a value gets an empty value range at the end of its name.
        s.valueBegin = s.valueEnd = s.nameEnd;
        if (valued) {
            const ValueSpan v = ValueSpanOf(a, m_utf8);
            s.valueBegin = PageAt(v.begin);
            s.valueEnd = PageAt(v.end);
            s.quote = v.quote;
        }
        spans.push_back(s);
    }
}

void TreeReader::AddArea(const GumboElement& e, std::size_t map) {
    if (map == kCutMap) return;
    if (map == kNoMap) {
        ++m_outside;
        return;
    }
    PageMap& owner = m_page.maps[map];
    MapRange& range = m_ranges[map];
    const std::size_t begin = e.start_pos.offset, end = TagEnd(e);
    // An area can be the map's child in the tree and yet stand outside its tags in the text, since
    // the parser moves misplaced content. The limit counts the listed areas of the whole page, not
    // of one map.
    if (m_areas >= m_limits.areas || begin < range.contentBegin || end > range.contentEnd) {
        m_areasCut = m_areasCut || m_areas >= m_limits.areas;
        // Only the first area that makes the map incomplete is noted, so a map gets this note once
        // at most. Areas over the limit are reported in Finish, in one note for the page.
        if (owner.complete && m_areas < m_limits.areas)
            m_page.notes.push_back(
                "The " + MapLabel(map) +
                " holds an area the parser moved out of its tags; it cannot be saved from here.");
        owner.complete = false;
        return;
    }
    ++m_areas;
    Area area;
    PageOrigin origin;
    ReadAttributes(e, origin.attributesAsRead, origin.spans);
    AreaReading reading = ReadArea(origin.attributesAsRead);
    area.shape = reading.shape;
    area.coords = std::move(reading.coords);
    area.attributes = std::move(reading.attributes);
    // Goes back over the blanks before the tag, but never into the map's start tag.
    std::size_t lead = begin;
    while (lead > range.contentBegin && IsBlank(m_utf8[lead - 1])) --lead;
    origin.begin = PageAt(begin);
    origin.end = PageAt(end);
    origin.leadBegin = PageAt(lead);
    origin.shapeAsWritten = std::move(reading.shapeAsWritten);
    area.origin = std::move(origin);
    owner.areas.push_back(std::move(area));
    // The area is already in the list, so its size is the area's number counted from 1.
    for (const std::string& problem : reading.problems)
        m_page.notes.push_back("Area " + std::to_string(owner.areas.size()) + " of the " + MapLabel(map) +
                               " (line " + std::to_string(e.start_pos.line) + ") " + problem + ".");
    // The last area is the one farthest on in the text, which need not be the one visited last.
    if (!range.hasAreas || begin > range.lastAreaBegin)
        range.lastAreaBegin = begin, range.lastAreaLead = lead;
    range.hasAreas = true;
    Sample(e, true);
    if (m_samples.indentSteps.size() >= kStyleSamples) return;
    const std::string indent = LineIndent(begin);
    // Only an indentation that begins with the map's own gives a step: two blanks for the map and
    // four for the area give two. A map indented by a tab and an area by blanks teach nothing.
    if (lead < begin && indent.size() >= owner.indent.size() &&
        indent.compare(0, owner.indent.size(), owner.indent) == 0)
        m_samples.indentSteps.push_back(indent.substr(owner.indent.size()));
}

void TreeReader::AddImage(const GumboElement& e) {
    PageImage image;
    image.src = ValueOf(e, "src");
    image.usemap = ValueOf(e, "usemap");
    image.width = ValueOf(e, "width");
    image.height = ValueOf(e, "height");
    image.alt = ValueOf(e, "alt");
    const std::size_t begin = e.start_pos.offset, end = TagEnd(e);
    // Finds the end of the tag's name, then moves on to the end of the last attribute, so
    // attributesEnd lies before any closing slash. In `<img src="a.png" />` at offset 0 it is 16,
    // while the tag ends at 19.
    std::size_t last = begin + 1;
    while (last < end && !IsBlank(m_utf8[last]) && m_utf8[last] != '/' && m_utf8[last] != '>') ++last;
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const GumboAttribute* a = AttributeAt(e, i);
        last = std::max<std::size_t>(last, HasValue(a) ? ValueSpanOf(a, m_utf8).end : a->name_end.offset);
        // A usemap without a value leaves usemapSpan unset. gumbo's own name is in lower case, so
        // `USEMAP` matches too.
        if (!image.usemapSpan && std::string_view(a->name) == "usemap" && HasValue(a)) {
            std::vector<AreaAttribute> ignored;
            std::vector<AttributeSpan> spans;
            ReadAttributes(e, ignored, spans);
            image.usemapSpan = spans[i];
        }
    }
    image.begin = PageAt(begin);
    image.end = PageAt(end);
    // A value whose quote is found late or never may reach past the tag, so the place is held
    // within it.
    image.attributesEnd = PageAt(std::min(last, end));
    image.indent = LineIndent(begin);
    m_page.images.push_back(std::move(image));
}

void TreeReader::Sample(const GumboElement& e, bool area) {
    // Areas and other tags have a limit each, so many other tags cannot crowd out the areas.
    if ((area ? m_samples.areas : m_samples.others).size() >= kStyleSamples) return;
    const std::string_view tag = Piece(e.original_tag);
    if (tag.size() < 2) return;
    TagLook look;
    std::size_t n = 1;
    while (n < tag.size() && !IsBlank(tag[n]) && tag[n] != '/' && tag[n] != '>') ++n;
    look.name = tag.substr(1, n - 1);
    std::size_t last = e.start_pos.offset + n;
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const GumboAttribute* a = AttributeAt(e, i);
        look.attributeNames.push_back(Piece(a->original_name));
        const bool valued = HasValue(a);
        const ValueSpan v =
            valued ? ValueSpanOf(a, m_utf8) : ValueSpan{a->name_end.offset, a->name_end.offset, 0};
        if (valued) {
            look.quotes.push_back(v.quote);
            if (area && std::string_view(a->name) == "coords") m_samples.coords.push_back(a->value);
        }
        last = std::max<std::size_t>(last, v.end);
    }
    // "/>" ends the tag unless its slash belongs to an unquoted value.
    const std::size_t slash = e.start_pos.offset + tag.size() - 2;
    // In `<area alt=a/>` the value ends at 12, past the slash at 11, so the tag ends with ">". In
    // `<br />` the name ends at 3, before the slash at 4, and the blank makes it " />".
    look.end = ">";
    if (tag.substr(tag.size() - 2) == "/>" && last <= slash)
        look.end = tag.size() >= 3 && IsBlank(tag[tag.size() - 3]) ? " />" : "/>";
    look.isVoid = IsVoid(e.tag);
    (area ? m_samples.areas : m_samples.others).push_back(std::move(look));
}

// The blanks and tabs that open the line holding `at`, whether or not `at` is the first thing
// after them.
std::string TreeReader::LineIndent(std::size_t at) const {
    std::size_t start = at;
    const std::size_t farthest = at > kFarthestLineStart ? at - kFarthestLineStart : 0;
    while (start > farthest && m_utf8[start - 1] != '\n' && m_utf8[start - 1] != '\r') --start;
    // The look back stopped at its limit, not at a line's start: for an offset of 5000 it goes no
    // farther than 904. The indentation is then taken as empty.
    if (start > 0 && m_utf8[start - 1] != '\n' && m_utf8[start - 1] != '\r') return {};
    std::size_t end = start;
    while (end < at && (m_utf8[end] == ' ' || m_utf8[end] == '\t')) ++end;
    return std::string(m_utf8.substr(start, end - start));
}

// Prefers the name, then the id, then the number counted from 1. Takes a real index only, never a
// marker.
std::string TreeReader::MapLabel(std::size_t map) const {
    const PageMap& m = m_page.maps[map];
    if (m.name) return "map \"" + *m.name + "\"";
    if (m.id) return "map with the id \"" + *m.id + "\"";
    return "map number " + std::to_string(map + 1);
}

void TreeReader::Finish() {
    // The first '\n' decides, with or without '\r' before it; a lone '\r' counts only in a text
    // without any '\n'. A text on one line leaves lineEnd empty.
    if (const std::size_t newline = m_utf8.find('\n'); newline != std::string_view::npos)
        m_samples.lineEnd = newline > 0 && m_utf8[newline - 1] == '\r' ? "\r\n" : "\n";
    else if (m_utf8.find('\r') != std::string_view::npos)
        m_samples.lineEnd = "\r";
    m_page.style = LearnStyle(m_samples);
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const MapRange& r = m_ranges[i];
        if (!r.hasAreas) continue;
        // The blanks before the map's last area, cut to its own line: two line breaks and four
        // blanks become one line break and four blanks. Blanks without a line break are kept
        // whole.
        std::string_view lead = m_utf8.substr(r.lastAreaLead, r.lastAreaBegin - r.lastAreaLead);
        // From the last line break on: blank lines before it are not copied.
        if (const std::size_t br = lead.find_last_of('\n'); br != std::string_view::npos)
            lead.remove_prefix(br > 0 && lead[br - 1] == '\r' ? br - 1 : br);
        else if (const std::size_t cr = lead.find_last_of('\r'); cr != std::string_view::npos)
            lead.remove_prefix(cr);
        m_page.maps[i].areaLead = std::string(lead);
    }
    if (m_outside > 0)
        m_page.notes.push_back(std::to_string(m_outside) +
                               " <area> tag(s) stand outside any <map>; a browser ignores them.");
    if (m_areasCut)
        m_page.notes.push_back(
            "The page has more than " + std::to_string(m_limits.areas) +
            " areas; those after them are not listed, and their maps cannot be saved from here.");
    if (m_mapsCut)
        m_page.notes.push_back("The page has more than " + std::to_string(m_limits.maps) +
                               " maps; those after them are not listed.");
}

}  // namespace

void ReadPageTree(const GumboNode* document, const PageText& text, const PageLimits& limits,
                  ParsedPage& page) {
    TreeReader(text, limits, page).Read(document);
}
