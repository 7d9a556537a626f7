#pragma once
// Logical coordinates moved by the viewport origin may run past what an int
// holds; sides are clamped on the way to device pixels, so that a far side
// stays beyond every clip instead of wrapping round onto the surface.
#include <algorithm>
#include <climits>

#include "geometry.h"

namespace gdi {

inline int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

inline CRect ClampedRect(long long left, long long top, long long right, long long bottom) {
    return {ClampToInt(left), ClampToInt(top), ClampToInt(right), ClampToInt(bottom)};
}

inline CRect ToDevice(const CRect& r, CPoint origin) {
    return ClampedRect(static_cast<long long>(r.left) + origin.x, static_cast<long long>(r.top) + origin.y,
                       static_cast<long long>(r.right) + origin.x,
                       static_cast<long long>(r.bottom) + origin.y);
}

}  // namespace gdi
