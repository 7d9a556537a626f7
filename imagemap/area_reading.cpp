/*
 * Reads an `<area>`'s attributes into a shape, whole-pixel coordinates and the remaining
 * attributes, gathering phrases about what a browser would ignore or alter. ReadArea sorts the
 * attributes, settles the shape and then calls ReadCoords, which needs that shape for its rules.
 * EachNumber cuts a list into pieces and ParseNumber turns a piece into a double, for both
 * ToPixels and NumberList. CoordsText and CoordsSeparatorOf serve the way back, from numbers to
 * text.
 */
#include "area_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// By table: a page's coordinates are looked at a character at a time.
constexpr std::array<bool, 256> kSeparators = [] {
    std::array<bool, 256> separators{};
    for (unsigned char c : {' ', '\t', '\n', '\f', '\r', ',', ';'}) separators[c] = true;
    return separators;
}();
// The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
bool IsSeparator(char c) { return kSeparators[static_cast<unsigned char>(c)]; }
// What may begin a number; any other run before one is skipped.
bool MayStartNumber(char c) { return IsDigit(c) || c == '.' || c == '-'; }

// Only `a` is folded, so `b` must be given in lower case.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Leaves `at` after the last digit and gives 0 when there is none. A very long run grows to
// infinity, which ParseNumber turns away.
double Digits(std::string_view s, std::size_t& at) {
    double v = 0;
    for (; at < s.size() && IsDigit(s[at]); ++at) v = v * 10 + (s[at] - '0');
    return v;
}

// `value`'s exponent part, from an 'e' at `at`.
double WithExponent(std::string_view s, std::size_t at, double value) {
    // An exponent without digits is ignored: "1e3" is 1000, but "1e" and "1e-" are 1.
    if (++at >= s.size()) return value;
    double sign = 1;
    if (s[at] == '-' || s[at] == '+') {
        sign = s[at] == '-' ? -1 : 1;
        if (++at >= s.size()) return value;
    }
    if (!IsDigit(s[at])) return value;
    const double exponent = sign * Digits(s, at);
    // Zero is set apart because zero times an infinite power is not a number; "0e999" thus stays
    // 0.
    return value == 0 ? 0 : value * std::pow(10.0, exponent);
}

// The HTML standard's rules for parsing a floating-point number value: the
// number the text begins with, the rest ignored; none for no number or one
// beyond a double.
std::optional<double> ParseNumber(std::string_view s) {
    std::size_t at = 0;
    // Both carry the sign, so that fraction digits are added in the right direction: "-12.5" goes
    // from -1 to -12, then adds 5 / -10 to reach -12.5.
    double value = 1, divisor = 1;
    if (at >= s.size()) return std::nullopt;
    if (s[at] == '-' || s[at] == '+') {
        if (s[at] == '-') value = divisor = -1;
        if (++at >= s.size()) return std::nullopt;
    }
    if (s[at] == '.' && at + 1 < s.size() && IsDigit(s[at + 1])) {
        value = 0;
    } else {
        if (!IsDigit(s[at])) return std::nullopt;
        value *= Digits(s, at);
    }
    if (at < s.size() && s[at] == '.') {
        ++at;
        for (; at < s.size() && IsDigit(s[at]); ++at) {
            divisor *= 10;
            value += (s[at] - '0') / divisor;
        }
    }
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) value = WithExponent(s, at, value);
    if (!std::isfinite(value)) return std::nullopt;
    // Turns a negative zero into a plain one.
    return value == 0 ? 0.0 : value;
}

const char* ShapeWord(AreaShape shape) {
    switch (shape) {
        case AreaShape::rect:
            return "rectangle";
        case AreaShape::circle:
            return "circle";
        case AreaShape::poly:
            return "polygon";
        case AreaShape::defaultArea:
            return "default area";
    }
    return "shape";
}

// Each number of the list, in order: a run of anything but separators is
// one, a zero where it does not parse.
template <class Take>
void EachNumber(std::string_view value, Take&& take) {
    std::size_t at = 0;
    while (at < value.size() && IsSeparator(value[at])) ++at;
    while (at < value.size()) {
        while (at < value.size() && !IsSeparator(value[at]) && !MayStartNumber(value[at])) ++at;
        // Junk has been skipped by now: "x10" hands on "10", while "abc" hands on an empty piece,
        // which the callers count as 0. "10px" goes whole, and ParseNumber stops at the p.
        const std::size_t start = at;
        while (at < value.size() && !IsSeparator(value[at])) ++at;
        take(value.substr(start, at - start));
        while (at < value.size() && IsSeparator(value[at])) ++at;
    }
}

// The numbers as whole pixels, cut toward zero; true when one was held.
// Counted first: a page's areas are read by the hundred thousand, and the
// list is then allocated once.
bool ToPixels(std::string_view value, std::vector<std::int32_t>& coords) {
    constexpr double low = std::numeric_limits<std::int32_t>::min(),
                     high = std::numeric_limits<std::int32_t>::max();
    std::size_t count = 0;
    EachNumber(value, [&](std::string_view) { ++count; });
    coords.reserve(count);
    bool held = false;
    EachNumber(value, [&](std::string_view number) {
        // "10.7" gives 10 and "-0.9" gives 0. "3e9" is held at 2147483647 and reported, but
        // "1e999" does not parse and so becomes 0 without a report.
        const double t = std::trunc(ParseNumber(number).value_or(0.0));
        held = held || t < low || t > high;
        // The clamp must come before the cast, since converting a double outside the 32-bit range
        // is undefined.
        coords.push_back(std::int32_t(std::clamp(t, low, high)));
    });
    return held;
}

void ReadCoords(std::string_view value, bool present, AreaReading& r) {
    if (r.shape == AreaShape::defaultArea) return;  // a browser ignores them
    if (ToPixels(value, r.coords))
        r.problems.push_back("has a coordinate beyond what 32 bits hold, held at the nearest end");
    // Done before the count is checked: seven numbers become six and suffice, five become four and
    // are reported twice, as odd and as too few.
    if (r.shape == AreaShape::poly && r.coords.size() % 2 == 1) {
        r.problems.push_back("has an odd count of numbers (" + std::to_string(r.coords.size()) +
                             "), of which a browser drops the last");
        r.coords.pop_back();
    }
    // At most one of the following is reported. The radius is looked at last, when the count has
    // shown that coords[2] exists.
    const std::size_t least = LeastCoords(r.shape);
    if (!present)
        r.problems.push_back("has no coords, so a browser ignores it");
    else if (r.coords.size() < least)
        r.problems.push_back("has " + std::to_string(r.coords.size()) + " number(s) in coords where a " +
                             ShapeWord(r.shape) + " needs " + std::to_string(least) +
                             ", so a browser ignores it");
    else if (r.shape == AreaShape::circle && r.coords[2] <= 0)
        r.problems.push_back("is a circle of no radius, which covers nothing");
}

}  // namespace

// Keeps fractions and large values, which ToPixels would cut or hold.
std::vector<double> NumberList(std::string_view value) {
    std::vector<double> numbers;
    EachNumber(value, [&](std::string_view number) { numbers.push_back(ParseNumber(number).value_or(0.0)); });
    return numbers;
}

AreaReading ReadArea(const std::vector<AreaAttribute>& attributes) {
    AreaReading r;
    // A view into `attributes`, which outlives its use in this call.
    std::string_view coords;
    std::size_t others = 0;
    for (const AreaAttribute& a : attributes)
        others += !SameName(a.name, "shape") && !SameName(a.name, "coords");
    r.attributes.reserve(others);
    for (const AreaAttribute& a : attributes) {
        // The first `shape` and the first `coords` count; a repeated one is kept among the other
        // attributes. Changes in the patching code relies on this same split.
        if (!r.hasShape && SameName(a.name, "shape")) {
            r.hasShape = true;
            r.shapeAsWritten = a.value;
        } else if (!r.hasCoords && SameName(a.name, "coords")) {
            r.hasCoords = true;
            coords = a.value;
        } else {
            r.attributes.push_back(a);
        }
    }
    // A missing `shape` leaves the text empty, which ShapeNamed takes for a rectangle, so no
    // problem is noted.
    if (std::optional<AreaShape> named = ShapeNamed(r.shapeAsWritten)) {
        r.shape = *named;
    } else {
        r.problems.push_back("names the shape \"" + r.shapeAsWritten +
                             "\", which a browser takes for a rectangle");
    }
    ReadCoords(coords, r.hasCoords, r);
    return r;
}

// A polygon's 6 are three points, the same least that its hit test asks for.
std::size_t LeastCoords(AreaShape shape) {
    switch (shape) {
        case AreaShape::rect:
            return 4;
        case AreaShape::circle:
            return 3;
        case AreaShape::poly:
            return 6;
        case AreaShape::defaultArea:
            return 0;
    }
    return 0;
}

// An empty separator would run the numbers together, so callers must replace an empty result of
// CoordsSeparatorOf first.
std::string CoordsText(const std::vector<std::int32_t>& coords, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < coords.size(); ++i) {
        if (i) text += separator;
        text += std::to_string(coords[i]);
    }
    return text;
}

// The longest is sought first, because ", " also contains the other two; "10, 20,30" therefore
// gives ", ". A lone number, or a list parted only by semicolons, gives none. The views returned
// are of literals and do not depend on `value`.
std::string_view CoordsSeparatorOf(std::string_view value) {
    if (value.find(", ") != std::string_view::npos) return ", ";
    if (value.find(',') != std::string_view::npos) return ",";
    if (value.find(' ') != std::string_view::npos) return " ";
    return {};
}
