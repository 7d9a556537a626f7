#include "tools/art/icon_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/art/quantise.h"

IconCanvas::IconCanvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, kClear) {}

int IconCanvas::Px(float designUnits) const {
    return static_cast<int>(std::floor(designUnits * size_ / 32.0f + 1e-4f));
}

void IconCanvas::Set(int px, int py, int colour) {
    if (px >= 0 && py >= 0 && px < size_ && py < size_)
        pixels_[static_cast<std::size_t>(py) * size_ + px] = colour;
}

void IconCanvas::Rect(float x0, float y0, float x1, float y1, int colour) {
    for (int y = Px(y0); y < Px(y1); ++y)
        for (int x = Px(x0); x < Px(x1); ++x) Set(x, y, colour);
}

void IconCanvas::Frame(float x0, float y0, float x1, float y1, int colour) {
    const int ax = Px(x0), ay = Px(y0), bx = Px(x1) - 1, by = Px(y1) - 1;
    for (int x = ax; x <= bx; ++x) Set(x, ay, colour), Set(x, by, colour);
    for (int y = ay; y <= by; ++y) Set(ax, y, colour), Set(bx, y, colour);
}

void IconCanvas::Line(float x0, float y0, float x1, float y1, int colour, int dashOn, int dashOff) {
    int ax = Px(x0), ay = Px(y0);
    const int bx = Px(x1), by = Px(y1);
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (dashOn == 0 || step % (dashOn + dashOff) < dashOn) Set(ax, ay, colour);
        if (ax == bx && ay == by) break;
        const int e2 = 2 * error;
        if (e2 >= dy) error += dy, ax += sx;
        if (e2 <= dx) error += dx, ay += sy;
    }
}

void IconCanvas::Disc(float cx, float cy, float r, int colour) {
    const float k = size_ / 32.0f;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const float dx = (x + 0.5f) / k - cx, dy = (y + 0.5f) / k - cy;
            if (dx * dx + dy * dy <= r * r) Set(x, y, colour);
        }
}

void IconCanvas::Polygon(const std::vector<std::pair<float, float>>& points, int colour) {
    const float k = size_ / 32.0f;
    const std::size_t n = points.size();
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const float px = (x + 0.5f) / k, py = (y + 0.5f) / k;
            bool inside = false;
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const auto [xi, yi] = points[i];
                const auto [xj, yj] = points[j];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) Set(x, y, colour);
        }
}

void IconCanvas::Outline(const std::vector<std::pair<float, float>>& points, int colour) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [ax, ay] = points[i];
        const auto [bx, by] = points[(i + 1) % points.size()];
        Line(ax, ay, bx, by, colour);
    }
}

std::vector<std::uint32_t> IconCanvas::Argb() const {
    std::vector<std::uint32_t> out;
    out.reserve(pixels_.size());
    for (const int index : pixels_) {
        if (index == kClear) {
            out.push_back(0);
            continue;
        }
        const Rgb8 c = VgaPalette()[static_cast<std::size_t>(index)];
        out.push_back(0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    }
    return out;
}
