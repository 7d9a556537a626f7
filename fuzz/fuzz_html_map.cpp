// Arbitrary bytes as a web page, as the studio reads and saves it: saved
// unedited it must be the same bytes; saved with a map edited it must read
// again with as many maps and the edited map's areas; and imported as
// "Import map" does, every area must be one the editors can measure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/html_map_import.h"
#include "imagemap/page_rewrite.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckImport(const std::string& page) {
    for (const Area& area : ImportHtmlMap(page, "m").areas) {
        const CRect bounds = area.Bounds();
        if (area.shape == AreaShape::rect) Check(area.coords.size() == 4 && !bounds.IsRectEmpty());
        if (area.shape == AreaShape::poly)
            Check(area.coords.size() >= 6 && area.coords.size() <= 2 * std::size_t(kPolygonMaxPoints));
        area.Hits({bounds.left, bounds.top});
        area.Hits({bounds.left + bounds.Width() / 2, bounds.top + bounds.Height() / 2});
        Moved(area, 1, -1);
    }
}

// The first map the page lists whole, edited: its first area moved and
// relinked, a circle added, its last area gone.
std::optional<MapEdit> AnEdit(const ParsedPage& parsed) {
    for (std::size_t i = 0; i < parsed.maps.size(); ++i) {
        if (!parsed.maps[i].complete) continue;
        MapEdit edit{i, parsed.maps[i].areas};
        if (edit.areas.size() >= 2) edit.areas.pop_back();
        if (!edit.areas.empty()) {
            edit.areas[0].MoveBy(7, -3);
            edit.areas[0].Set("href", "fuzz \"'&<>\xC3\xA9\xE6\x97\xA5.html");
        }
        Area circle;
        circle.shape = AreaShape::circle;
        circle.coords = {5, 5, 4};
        circle.SetFlag("nohref");
        edit.areas.push_back(circle);
        return edit;
    }
    return std::nullopt;
}

void CheckEdited(const std::string& page, const ParsedPage& parsed) {
    const std::optional<MapEdit> edit = AnEdit(parsed);
    if (!edit) return;
    std::string why;
    const std::optional<std::string> out = RewritePage(page, parsed, {*edit}, &why);
    Check(out.has_value());
    // A removal may bring a NUL from further on into the bytes looked at.
    if (out->substr(0, kTextCheckBytes).find('\0') != std::string::npos) return;
    const std::optional<ParsedPage> again = ParsePage(*out, &why);
    Check(again.has_value());
    Check(again->maps.size() == parsed.maps.size());
    Check(again->maps[edit->map].areas.size() == edit->areas.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    CheckImport(page);
    std::string why;
    const std::optional<ParsedPage> parsed = ParsePage(page, &why);
    if (!parsed) return 0;
    std::vector<MapEdit> unedited;
    for (std::size_t i = 0; i < parsed->maps.size(); ++i)
        if (parsed->maps[i].complete) unedited.push_back({i, parsed->maps[i].areas});
    const std::optional<std::string> same = RewritePage(page, *parsed, unedited, &why);
    Check(same && *same == page);
    CheckEdited(page, *parsed);
    return 0;
}
