#pragma once
// An area as the writers read it: the numbers its shape is written with,
// the texts beside it, and which of its other attributes an export keeps.
// A link that can run script is kept as text, never as a link.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imagemap/area.h"

struct AreaTexts {
    // The link to follow; none for an area without one or whose link can
    // run script.
    const std::string* link = nullptr;
    // A link that can run script, kept as text alone.
    const std::string* scriptLink = nullptr;
    const std::string* alt = nullptr;
    const std::string* title = nullptr;
    const std::string* target = nullptr;
    // What names the area: its alt, or where it has none, the text of its
    // script link, which a record holds in its alt as well.
    const std::string* Label() const { return alt ? alt : scriptLink; }
};

AreaTexts TextsOf(const Area& area);
// The scheme of the link an area follows when it can run script (see
// ScriptScheme); none for one without a link (nohref, or no href at all).
std::optional<std::string> ScriptSchemeOf(const Area& area);

// The coordinates as written: a rectangle's corners ordered (left, top,
// right, bottom), a circle's x, y and radius, a polygon's whole points,
// none for `default`. Too few for the shape are written as they stand:
// a browser then hits nothing, as AreaAt does.
class WrittenCoords {
   public:
    explicit WrittenCoords(const Area& area);
    WrittenCoords(const WrittenCoords&) = delete;
    WrittenCoords& operator=(const WrittenCoords&) = delete;
    std::span<const std::int32_t> Numbers() const { return m_numbers; }
    // At `i`, or 0 where the shape has too few.
    std::int32_t At(std::size_t i) const { return i < m_numbers.size() ? m_numbers[i] : 0; }

   private:
    std::array<std::int32_t, 4> m_ordered{};
    std::span<const std::int32_t> m_numbers;
};

struct KeptAttribute {
    std::string name;  // lower case
    const std::string* value;
};

// The attributes an export writes beside shape, coords, href, nohref, alt,
// title and target, in the area's order, the first of each name: class,
// id, data-* and the like. Never one that runs script (on...) or styles the
// page (style), none that names a namespace (xml..., a prefix) and none
// whose name XML cannot hold.
std::vector<KeptAttribute> KeptAttributes(const Area& area);
