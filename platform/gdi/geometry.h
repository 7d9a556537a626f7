/*
 * Value types for pixel geometry whose methods return new values and leave their operands alone.
 * IsRectEmpty also counts reversed corners as empty, and it decides how Intersect and Union treat
 * their rectangles, so one whose corners may be reversed has to go through NormalizeRect first.
 */
#pragma once
// Points, sizes and rectangles in client pixels; right and bottom exclusive.
#include <algorithm>
#include <cstdint>

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(CPoint p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    CRect Intersect(const CRect& o) const {
        CRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
        // Rectangles that only touch share no pixel: spans 0..10 and 10..20 give left = right =
        // 10, and the result becomes the all-zero rectangle, so empty intersections compare equal.
        return r.IsRectEmpty() ? CRect{} : r;
    }
    CRect Union(const CRect& o) const {
        // An empty operand is skipped, since its corners would otherwise stretch the box; an
        // all-zero one would pull it to the origin.
        if (IsRectEmpty()) return o;
        if (o.IsRectEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    CRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The corners ordered, left <= right and top <= bottom: a rectangle
    // dragged up or to the left covers this one.
    CRect NormalizeRect() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    friend bool operator==(const CRect&, const CRect&) = default;
};

inline bool PtInRect(const CRect* r, CPoint p) { return r && r->PtInRect(p); }
