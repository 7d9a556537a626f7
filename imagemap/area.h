#pragma once
// One hotspot as every hotspot tool holds it, whichever store it came
// from: its shape, its attributes in their order, and where it lives (a
// record slot of one of the editors' files, or an area of a web page). The
// stores turn their files into areas and back; the writers and the studio
// work on areas alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/geometry.h"
#include "suite/hotspots/record_kind.h"

enum class AreaShape { rect, circle, poly, defaultArea };

// An attribute as the page has it: the name as written (any case; compared
// without case), the value with its character references decoded. A
// valueless attribute (`nohref`) has hasValue false.
struct AreaAttribute {
    std::string name;
    std::string value;
    bool hasValue = true;
    friend bool operator==(const AreaAttribute&, const AreaAttribute&) = default;
};

// A record of "IMAGLINK.DAT" or "POLYHOTS.DAT": its number once it has one,
// and its bytes, so that what no area holds goes back to the file as it came.
struct RecordOrigin {
    HotspotKind kind = HotspotKind::rect;
    std::optional<std::uint32_t> record;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const RecordOrigin&, const RecordOrigin&) = default;
};

// Where an attribute of a page's start tag stands in the page's own bytes:
// its name [nameBegin, nameEnd) and its value [valueBegin, valueEnd), the
// quotes included; quote is '"', '\'' or 0 for an unquoted value. A
// valueless attribute's value is empty, at nameEnd.
struct AttributeSpan {
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    char quote = 0;
    friend bool operator==(const AttributeSpan&, const AttributeSpan&) = default;
};

// An `<area>` of a page: the span of its start tag in the page's own bytes,
// [begin, end), and the area as it was read there, so that a save can tell
// what changed and keep the rest byte for byte.
struct PageOrigin {
    std::size_t begin = 0;
    std::size_t end = 0;
    // The `shape` value as written, empty when the tag has none.
    std::string shapeAsWritten;
    // Every attribute of the tag, `shape` and `coords` too, in its order.
    std::vector<AreaAttribute> attributesAsRead;
    // Where the blanks before the tag begin: a removed area takes them along.
    std::size_t leadBegin = 0;
    // Where each of attributesAsRead stands, in the same order.
    std::vector<AttributeSpan> spans;
    friend bool operator==(const PageOrigin&, const PageOrigin&) = default;
};

using AreaOrigin = std::variant<std::monostate, RecordOrigin, PageOrigin>;

struct Area {
    AreaShape shape = AreaShape::rect;
    // In picture pixels. rect: left, top, right, bottom as written (a
    // browser orders them); circle: x, y, radius; poly: x, y, x, y, ...;
    // default: none.
    std::vector<std::int32_t> coords;
    // Every attribute but `shape` and `coords`, in the page's order:
    // href or nohref, alt, title, target and any other, kept as written.
    std::vector<AreaAttribute> attributes;
    AreaOrigin origin;

    friend bool operator==(const Area&, const Area&) = default;

    const AreaAttribute* Find(std::string_view name) const;
    // The attribute's value, or none when the area has no such attribute.
    std::optional<std::string> Value(std::string_view name) const;
    // Sets a valued attribute where it stands, or adds it at the end.
    void Set(std::string_view name, std::string value);
    // Sets a valueless one (`nohref`).
    void SetFlag(std::string_view name);
    void Remove(std::string_view name);

    // No link to follow: `nohref`, or no `href` at all.
    bool IsNoHref() const { return Find("nohref") || !Find("href"); }
    std::string Href() const { return Value("href").value_or(std::string{}); }

    // The smallest rectangle holding the shape, corners ordered, right and
    // bottom exclusive; empty for `default`, which covers the picture.
    CRect Bounds() const;
    // Whether the pixel whose top left corner is p is hit, as a browser
    // hits its centre: a rectangle's corners ordered, its left and top
    // edges in; a circle by distance from its centre; a polygon by the
    // even-odd rule; `default` everywhere.
    bool Hits(CPoint p) const;
    // The shape moved; `default` stays.
    void MoveBy(int dx, int dy);
};

// The shape as an image map names it: "rect", "circle", "poly", "default".
const char* ShapeName(AreaShape shape);
// The shape a `shape` attribute names, as a browser reads it: any case,
// the old names `rectangle`, `circ` and `polygon` too; a missing or empty
// value is a rectangle; none for anything else (which a browser takes for
// a rectangle too: the attribute's invalid value default).
std::optional<AreaShape> ShapeNamed(std::string_view value);
// The first area in the list that the pixel hits: the browser's order,
// the first `default` area only where no other is hit (a second one is hit
// everywhere, in its place). Their index, or none.
std::optional<std::size_t> AreaAt(const std::vector<Area>& areas, CPoint p);
