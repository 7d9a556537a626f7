/*
 * Turns edited area lists into splices of the page as it was read, which Spliced then applies in
 * one go. For each edit RewritePage runs a MapWriter, and all of them add to one splice list.
 * GroupEdited pairs the edited areas with those read by the span in their PageOrigin; kept areas
 * are then written into the kept areas' old places in their new order, so the text between tags
 * stays where it is. Offsets are not shifted for earlier edits, since they all count in the
 * original page.
 */
#include "page_rewrite.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "area_patch.h"

namespace {

using Known = std::set<std::pair<std::size_t, std::size_t>>;

// Every area the page listed, by its tag's span: only those may keep bytes.
Known KnownAreas(const ParsedPage& parsed) {
    // Takes in the areas of all maps, not just the edited ones, so an area moved from one map to
    // another can still keep its bytes.
    Known known;
    for (const PageMap& map : parsed.maps)
        for (const Area& a : map.areas)
            if (const PageOrigin* o = std::get_if<PageOrigin>(&a.origin)) known.insert({o->begin, o->end});
    return known;
}

std::string MapName(const PageMap& map) {
    return map.name ? "\"" + *map.name + "\"" : map.id ? "\"" + *map.id + "\"" : "without a name";
}

// An edited list as the kept areas, each with the new ones after it, and
// the new ones before the first kept one.
struct Group {
    // This indexes map.areas, whereas area and followers index the edited list.
    std::size_t original;
    std::size_t area;
    std::vector<std::size_t> followers;
};
struct Grouping {
    std::vector<std::size_t> leading;
    std::vector<Group> groups;
    // One flag for each of map.areas; the number set equals the number of groups, which Write
    // relies on.
    std::vector<bool> kept;
};

// With A, B, C read and X, C, Y, A edited, X is leading, the groups are C with follower Y and then
// A, and B is not kept. Each area of map.areas must hold a PageOrigin, as std::get throws
// otherwise.
Grouping GroupEdited(const PageMap& map, const std::vector<Area>& areas) {
    std::unordered_map<std::size_t, std::size_t> atBegin;
    for (std::size_t i = 0; i < map.areas.size(); ++i)
        atBegin[std::get<PageOrigin>(map.areas[i].origin).begin] = i;
    Grouping g;
    g.kept.assign(map.areas.size(), false);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const PageOrigin* o = std::get_if<PageOrigin>(&areas[k].origin);
        const auto found = o ? atBegin.find(o->begin) : atBegin.end();
        // An area read is kept once: a copy with the same origin, or an origin whose end differs,
        // is treated as a new area and follows the group before it.
        if (found != atBegin.end() && !g.kept[found->second] &&
            std::get<PageOrigin>(map.areas[found->second].origin).end == o->end) {
            g.kept[found->second] = true;
            g.groups.push_back({found->second, k, {}});
            continue;
        }
        (g.groups.empty() ? g.leading : g.groups.back().followers).push_back(k);
    }
    return g;
}

struct MapWriter {
    std::string_view page;
    const PageMap& map;
    const std::vector<Area>& areas;
    const PageCodec& codec;
    const PageStyle& style;
    const Known& known;
    std::vector<Splice>& splices;

    // An origin alone is not enough to reuse bytes: its span must be one this page listed, as an
    // area may carry an origin from elsewhere. The result is joined to encoded text and compared
    // with page bytes, so it has to be in the page's encoding.
    std::string Tag(std::size_t k) const {
        const PageOrigin* o = std::get_if<PageOrigin>(&areas[k].origin);
        return AreaTagBytes(areas[k], o && known.count({o->begin, o->end}), page, codec, style);
    }
    // Raw page bytes, already in the page's encoding; they must not go through the codec again.
    std::string LeadOf(const PageOrigin& o) const {
        return std::string(page.substr(o.leadBegin, o.begin - o.leadBegin));
    }
    // What a removed area leaves: a blank where the text before it would
    // join the text after it into markup ("<" and "p>", "&" and "amp;").
    std::string Removed(const PageOrigin& o) const {
        // The character is encoded before comparing, as "<" takes two bytes in UTF-16. The size
        // test keeps the subtraction from wrapping at the start of the page.
        for (const char* joining : {"<", "&"}) {
            const std::string c = codec.Encode(joining);
            if (o.leadBegin >= c.size() && page.substr(o.leadBegin - c.size(), c.size()) == c)
                return codec.Encode(" ");
        }
        return {};
    }
    void Write();
    void WriteIntoEmpty(const std::vector<std::size_t>& leading, const std::string& lead);
};

// With A, B, C in the page and C, A edited, B is cut out, A's place takes C and C's place takes A.
void MapWriter::Write() {
    const Grouping g = GroupEdited(map, areas);
    // The places are filled from the top of the page down, whatever order map.areas has; its
    // indexes stay untouched because g.kept uses them.
    std::vector<std::size_t> byPosition(map.areas.size());
    for (std::size_t i = 0; i < byPosition.size(); ++i) byPosition[i] = i;
    const auto originOf = [&](std::size_t i) -> const PageOrigin& {
        return std::get<PageOrigin>(map.areas[i].origin);
    };
    std::sort(byPosition.begin(), byPosition.end(),
              [&](std::size_t a, std::size_t b) { return originOf(a).begin < originOf(b).begin; });
    const std::string lead =
        codec.Encode(map.areaLead ? *map.areaLead : style.lineEnd + map.indent + style.indentStep);
    // The kept areas' places, in the page's order, take them in the new order.
    std::size_t slot = 0;
    for (std::size_t i : byPosition) {
        const PageOrigin& o = originOf(i);
        if (!g.kept[i]) {
            // The span starts at the lead, so the blanks before the tag go with it and no empty
            // line remains.
            splices.push_back({o.leadBegin, o.end, Removed(o)});
            continue;
        }
        const Group& group = g.groups[slot];
        std::string text;
        // The first kept place already has its lead in the page, before o.begin. So the first new
        // tag uses that one, and a copy of it goes after each new tag: with a lead of a line break
        // and two blanks, X before A becomes X, break, two blanks, A.
        if (slot++ == 0)
            for (std::size_t k : g.leading) text += Tag(k) + LeadOf(o);
        text += Tag(group.area);
        for (std::size_t k : group.followers) text += lead + Tag(k);
        // A place whose bytes come out the same gets no splice.
        if (text != page.substr(o.begin, o.end - o.begin)) splices.push_back({o.begin, o.end, text});
    }
    if (g.groups.empty() && !g.leading.empty()) WriteIntoEmpty(g.leading, lead);
}

// No area kept: the new ones take the last one's place, or follow the
// map's start tag.
void MapWriter::WriteIntoEmpty(const std::vector<std::size_t>& leading, const std::string& lead) {
    std::string text;
    for (std::size_t k : leading) text += lead + Tag(k);
    // With nothing kept, Write has pushed exactly one removal for each of map.areas, so the list's
    // last map.areas.size() entries are this map's; entries before them belong to other edits.
    if (!map.areas.empty()) {
        // The last removal splice is the last area's, in the page's order.
        auto last = std::max_element(splices.end() - std::ptrdiff_t(map.areas.size()), splices.end(),
                                     [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
        last->text = text;
        return;
    }
    // A map on a single line gets a line break and its indent after the new areas, so that </map>
    // stands on a line of its own. A map without an end tag, or with a break inside already, gets
    // none.
    const std::string_view inside = page.substr(map.startEnd, map.endBegin - map.startEnd);
    if (map.endEnd > map.endBegin && inside.find_first_of("\r\n") == std::string_view::npos)
        text += codec.Encode(style.lineEnd + map.indent);
    splices.push_back({map.startEnd, map.startEnd, text});
}

}  // namespace

// The page must be the bytes that parsed was read from. The edits may come in any order, and
// without any the result is a plain copy.
std::optional<std::string> RewritePage(std::string_view page, const ParsedPage& parsed,
                                       const std::vector<MapEdit>& edits, std::string* why) {
    const std::optional<PageCodec> codec = PageCodec::For(parsed.encoding.name, why);
    if (!codec) return std::nullopt;
    const Known known = KnownAreas(parsed);
    // One edit per map: a second would splice the same spans again.
    std::vector<bool> edited(parsed.maps.size(), false);
    std::vector<Splice> splices;
    for (const MapEdit& edit : edits) {
        if (edit.map >= parsed.maps.size() || edited[edit.map]) {
            if (why) *why = "An edit names a map the page does not have, or one map twice.";
            return std::nullopt;
        }
        edited[edit.map] = true;
        const PageMap& map = parsed.maps[edit.map];
        // Areas past the limit are missing from map.areas, so the edited list cannot speak for the
        // whole map.
        if (!map.complete) {
            if (why) *why = "The map " + MapName(map) + " was not read whole, so it cannot be saved.";
            return std::nullopt;
        }
        MapWriter{page, map, edit.areas, *codec, parsed.style, known, splices}.Write();
    }
    return Spliced(page, std::move(splices), why);
}
