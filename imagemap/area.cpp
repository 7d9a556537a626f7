/*
 * Works out what an area covers and which area of a list a pixel hits, and edits an area's
 * attributes by name. AreaAt walks the list and asks Hits, which judges a pixel by its centre;
 * circles and polygons do this in doubled coordinates, where the centre is a whole number and
 * 128-bit products stay exact. Where Bounds and MoveBy add to a coordinate, they do so in 64 bits
 * and hold the result to 32. A list of coords too short for its shape is accepted and hits
 * nothing.
 */
#include "area.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// Only A to Z are folded, whatever the locale. The sizes are compared first because std::equal
// reads as many characters of b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::int32_t Clamped(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

CRect PolygonBounds(const std::vector<std::int32_t>& c) {
    if (c.size() < 2) return {};
    std::int32_t l = c[0], t = c[1], r = c[0], b = c[1];
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        l = std::min(l, c[i]);
        r = std::max(r, c[i]);
        t = std::min(t, c[i + 1]);
        b = std::max(b, c[i + 1]);
    }
    // One is added to make right and bottom exclusive: points 0,0 10,0 10,5 give {0, 0, 11, 6}.
    return {l, t, Clamped(std::int64_t{r} + 1), Clamped(std::int64_t{b} + 1)};
}

// Products of differences across 32 bits, doubled, need 66 bits.
__extension__ using Wide = __int128;

// Twice the coordinates, so that a pixel's centre (p + 0.5) is a whole number.
bool PolygonHitsCentre(const std::vector<std::int32_t>& c, CPoint p) {
    const std::size_t n = c.size() / 2;
    if (n < 3) return false;
    const std::int64_t px = 2 * std::int64_t{p.x} + 1, py = 2 * std::int64_t{p.y} + 1;
    bool inside = false;
    // j trails i and starts at the last point, so the edge that closes the polygon is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const std::int64_t xi = 2 * std::int64_t{c[2 * i]}, yi = 2 * std::int64_t{c[2 * i + 1]};
        const std::int64_t xj = 2 * std::int64_t{c[2 * j]}, yj = 2 * std::int64_t{c[2 * j + 1]};
        // Doubled corners are even and py is odd, so no corner lies on the row, and a level edge
        // is always skipped.
        if ((yi > py) == (yj > py)) continue;
        // Where the edge crosses the row, compared without division.
        const Wide lhs = Wide(px - xi) * (yj - yi), rhs = Wide(xj - xi) * (py - yi);
        // Multiplying by yj - yi turns the comparison round when it is negative. For corners 0,0
        // 10,0 0,10 and pixel 2,2, px and py are 5: the slanted edge has -100 > -300 and flips,
        // the left edge lacks 100 < 0 and does not, so the pixel is inside.
        if ((yj > yi) ? lhs < rhs : lhs > rhs) inside = !inside;
    }
    return inside;
}
}  // namespace

// The first of several equal names wins. The pointer leads into `attributes`, so adding or
// removing one may leave it dangling.
const AreaAttribute* Area::Find(std::string_view name) const {
    for (const AreaAttribute& a : attributes)
        if (SameName(a.name, name)) return &a;
    return nullptr;
}

std::optional<std::string> Area::Value(std::string_view name) const {
    const AreaAttribute* a = Find(name);
    if (!a) return std::nullopt;
    return a->value;
}

// Only the first match changes, and it keeps its name as written.
void Area::Set(std::string_view name, std::string value) {
    for (AreaAttribute& a : attributes)
        if (SameName(a.name, name)) {
            a.value = std::move(value);
            a.hasValue = true;
            return;
        }
    attributes.push_back({std::string(name), std::move(value), true});
}

void Area::SetFlag(std::string_view name) {
    for (AreaAttribute& a : attributes)
        if (SameName(a.name, name)) {
            a.value.clear();
            a.hasValue = false;
            return;
        }
    attributes.push_back({std::string(name), {}, false});
}

// Takes every match, so that no later duplicate comes to light in Find.
void Area::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const AreaAttribute& a) { return SameName(a.name, name); });
}

CRect Area::Bounds() const {
    switch (shape) {
        case AreaShape::rect:
            if (coords.size() < 4) return {};
            return CRect{coords[0], coords[1], coords[2], coords[3]}.NormalizeRect();
        case AreaShape::circle: {
            if (coords.size() < 3 || coords[2] <= 0) return {};
            const std::int64_t x = coords[0], y = coords[1], r = coords[2];
            // Centre 10,10 and radius 5 give {5, 5, 16, 16}.
            return {Clamped(x - r), Clamped(y - r), Clamped(x + r + 1), Clamped(y + r + 1)};
        }
        case AreaShape::poly:
            return PolygonBounds(coords);
        case AreaShape::defaultArea:
            return {};
    }
    return {};
}

bool Area::Hits(CPoint p) const {
    switch (shape) {
        case AreaShape::rect:
            return coords.size() >= 4 && Bounds().PtInRect(p);
        case AreaShape::circle: {
            if (coords.size() < 3 || coords[2] <= 0) return false;
            const std::int64_t dx = 2 * std::int64_t{p.x} + 1 - 2 * std::int64_t{coords[0]};
            const std::int64_t dy = 2 * std::int64_t{p.y} + 1 - 2 * std::int64_t{coords[1]};
            const std::int64_t r2 = 2 * std::int64_t{coords[2]};
            // Both sides are doubled before squaring, and the rim counts as hit. With centre 0,0
            // and radius 1, pixel 0,0 has 1 + 1 <= 4 and is hit; pixel 1,0 has 9 + 1 and is not.
            return Wide(dx) * dx + Wide(dy) * dy <= Wide(r2) * r2;
        }
        case AreaShape::poly:
            return PolygonHitsCentre(coords, p);
        case AreaShape::defaultArea:
            return true;
    }
    return false;
}

void Area::MoveBy(int dx, int dy) {
    auto shift = [](std::int32_t& v, int d) { v = Clamped(std::int64_t{v} + d); };
    switch (shape) {
        case AreaShape::rect:
        case AreaShape::poly:
            for (std::size_t i = 0; i < coords.size(); ++i) shift(coords[i], i % 2 == 0 ? dx : dy);
            break;
        case AreaShape::circle:
            // The radius in coords[2] is a length, so it must not be shifted.
            if (coords.size() >= 2) {
                shift(coords[0], dx);
                shift(coords[1], dy);
            }
            break;
        case AreaShape::defaultArea:
            break;
    }
}

const char* ShapeName(AreaShape shape) {
    switch (shape) {
        case AreaShape::rect: return "rect";
        case AreaShape::circle: return "circle";
        case AreaShape::poly: return "poly";
        case AreaShape::defaultArea: return "default";
    }
    return "rect";
}

// "CIRC" gives circle, " rect" gives none; the caller decides what an unknown word means, and
// ReadArea keeps its rectangle.
std::optional<AreaShape> ShapeNamed(std::string_view value) {
    // Surrounding blanks are not stripped: a browser matches the keyword whole.
    if (value.empty()) return AreaShape::rect;
    struct Name {
        const char* text;
        AreaShape shape;
    };
    static constexpr Name kNames[] = {{"rect", AreaShape::rect},       {"rectangle", AreaShape::rect},
                                      {"circle", AreaShape::circle},   {"circ", AreaShape::circle},
                                      {"poly", AreaShape::poly},       {"polygon", AreaShape::poly},
                                      {"default", AreaShape::defaultArea}};
    for (const Name& n : kNames)
        if (SameName(value, n.text)) return n.shape;
    return std::nullopt;
}

// As Chromium does: the first `default` waits until no other is hit; a
// later one covers the picture where it stands, hiding the areas after it.
std::optional<std::size_t> AreaAt(const std::vector<Area>& areas, CPoint p) {
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Once a fallback is held, another `default` goes on to Hits, which is true everywhere. So
        // default, missed rect, default, hit rect gives index 2, while default, hit rect gives 1.
        if (areas[i].shape == AreaShape::defaultArea && !fallback) {
            fallback = i;
        } else if (areas[i].Hits(p)) {
            return i;
        }
    }
    return fallback;
}
