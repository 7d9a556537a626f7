#include "html_map_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "area_shapes.h"
#include "imagemap/page_parse.h"

namespace {

// Far beyond any picture, and near enough to zero that a width, a circle's
// rim or a nudge cannot overflow.
constexpr std::int32_t kFarthest = 1 << 28;

int Clamp(std::int32_t v) { return std::clamp(v, -kFarthest, kFarthest); }

std::string Described(const Area& a, std::size_t number) {
    const std::optional<std::string> href = a.Value("href");
    return "area " + std::to_string(number) + (href ? " (" + *href + ")" : std::string());
}

// What the page wrote for an attribute the area no longer holds apart.
std::string AsWritten(const Area& a, std::string_view name) {
    const PageOrigin* o = std::get_if<PageOrigin>(&a.origin);
    if (!o) return {};
    for (const AreaAttribute& at : o->attributesAsRead)
        if (at.name.size() == name.size() &&
            std::equal(at.name.begin(), at.name.end(), name.begin(),
                       [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == y; }))
            return at.value;
    return {};
}

// A rectangle with an inside, or why not.
std::string RectangleCoords(const std::vector<std::int32_t>& n, Area& area) {
    const CRect r{Clamp(std::min(n[0], n[2])), Clamp(std::min(n[1], n[3])), Clamp(std::max(n[0], n[2])),
                  Clamp(std::max(n[1], n[3]))};
    if (r.Width() == 0 || r.Height() == 0) return "the rectangle has no inside";
    area.coords = {r.left, r.top, r.right, r.bottom};
    return {};
}

std::string PolygonCoords(const std::vector<std::int32_t>& n, Area& area) {
    for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        area.coords.insert(area.coords.end(), {Clamp(n[i]), Clamp(n[i + 1])});
    return {};
}

std::string CircleCoords(const std::vector<std::int32_t>& n, Area& area) {
    const std::int32_t r = Clamp(n[2]);
    if (r <= 0) return "the circle has no inside";
    area.coords = {Clamp(n[0]), Clamp(n[1]), r};
    return {};
}

// The area as the page has it: its shape, every attribute in its order.
// What a record cannot hold of it is the save's question, not the import's.
void AddArea(const Area& read, std::size_t number, ImportedMap& map) {
    const std::vector<std::int32_t>& n = read.coords;
    Area area;
    area.shape = read.shape;
    area.attributes = read.attributes;
    std::string refused;
    if (read.shape == AreaShape::defaultArea) {
    } else if (read.shape == AreaShape::rect && n.size() >= 4) {
        refused = RectangleCoords(n, area);
    } else if (read.shape == AreaShape::poly && n.size() >= 6) {
        refused = PolygonCoords(n, area);
    } else if (read.shape == AreaShape::circle && n.size() >= 3) {
        refused = CircleCoords(n, area);
    } else {
        const std::string shape = AsWritten(read, "shape");
        refused = "shape \"" + (shape.empty() ? std::string(ShapeName(read.shape)) : shape) +
                  "\" with coordinates \"" + AsWritten(read, "coords") + "\" gives no shape to draw";
    }
    if (!refused.empty()) {
        map.notes.push_back(Described(read, number) + ": " + refused + "; left out.");
        return;
    }
    map.areas.push_back(std::move(area));
}

}  // namespace

std::vector<CPoint> CirclePolygon(int cx, int cy, int r) {
    // About one corner per 4 pixels of the rim, so small circles stay round
    // without a crowd of corners, and at least 8.
    const double rim = 2 * std::numbers::pi * r;
    const int count = std::clamp(static_cast<int>(std::ceil(rim / 4)), 8, kPolygonMaxPoints);
    std::vector<CPoint> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const auto held = [](double v) {
            return static_cast<int>(std::clamp(std::round(v), double(INT32_MIN), double(INT32_MAX)));
        };
        const CPoint p{held(cx + r * std::cos(angle)), held(cy + r * std::sin(angle))};
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
    return points;
}

ImportedMap ImportHtmlMap(const std::string& html, const std::string& preferred) {
    ImportedMap map;
    std::string why;
    const std::optional<ParsedPage> page = ParsePage(html, &why);
    if (!page) {
        map.notes.push_back(why);
        return map;
    }
    if (page->maps.empty()) {
        map.notes.push_back("The page has no <map>.");
        return map;
    }
    auto chosen = std::find_if(page->maps.begin(), page->maps.end(),
                               [&](const PageMap& m) { return !preferred.empty() && m.name == preferred; });
    if (chosen == page->maps.end()) chosen = page->maps.begin();
    std::size_t number = 0;
    for (const Area& read : chosen->areas) AddArea(read, ++number, map);
    return map;
}
