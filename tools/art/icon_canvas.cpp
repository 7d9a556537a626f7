/*
 * Draws shapes into a square grid of colour indices and converts that grid to ARGB pixels at the
 * end. Design coordinates pass through Px or the factor grid_ / 32, shapes set whole grid pixels
 * with no blending, and a later shape replaces what it covers. Pixels reach the grid through Set,
 * which clips. Softness comes only in Argb, which averages each block of scale_ x scale_ grid
 * pixels into one icon pixel, so it belongs after the drawing.
 */
#include "tools/art/icon_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/art/quantise.h"

namespace {

constexpr int kHardEdgedUpTo = 32;
constexpr int kSupersample = 4;

// Thin enough to keep the drawings' small details apart, thick enough to read.
int PenPixels(int size) { return size <= kHardEdgedUpTo ? 1 : std::max(2, size / 48); }

}  // namespace

// Members are initialised in the order the class declares them, and that order matters: grid_
// needs scale_, and pixels_ needs grid_. Size 16 gives a grid of 16 with pen 1; size 48 gives a
// grid of 192 with pen 8, which is two icon pixels.
IconCanvas::IconCanvas(int size)
    : size_(size),
      scale_(size <= kHardEdgedUpTo ? 1 : kSupersample),
      grid_(size * scale_),
      pen_(PenPixels(size) * scale_),
      pixels_(static_cast<std::size_t>(grid_) * grid_, kClear) {}

// The small addition keeps a product that rounding left just under a whole number from dropping to
// the pixel before. At size 16, 29 becomes 14.
int IconCanvas::Px(float designUnits) const {
    return static_cast<int>(std::floor(designUnits * grid_ / 32.0f + 1e-4f));
}

void IconCanvas::Set(int px, int py, int colour) {
    if (px >= 0 && py >= 0 && px < grid_ && py < grid_)
        pixels_[static_cast<std::size_t>(py) * grid_ + px] = colour;
}

void IconCanvas::Block(int ox, int oy, int colour) {
    for (int y = 0; y < scale_; ++y)
        for (int x = 0; x < scale_; ++x) Set(ox * scale_ + x, oy * scale_ + y, colour);
}

// The far edges are excluded, so rectangles that share an edge neither overlap nor leave a gap. A
// thin one can vanish at small sizes: at 16, both 2 and 3 map to pixel 1.
void IconCanvas::Rect(float x0, float y0, float x1, float y1, int colour) {
    for (int y = Px(y0); y < Px(y1); ++y)
        for (int x = Px(x0); x < Px(x1); ++x) Set(x, y, colour);
}

void IconCanvas::Frame(float x0, float y0, float x1, float y1, int colour) {
    const int ax = Px(x0), ay = Px(y0), bx = Px(x1), by = Px(y1);
    for (int y = ay; y < by; ++y)
        for (int x = ax; x < bx; ++x)
            if (x < ax + pen_ || x >= bx - pen_ || y < ay + pen_ || y >= by - pen_) Set(x, y, colour);
}

void IconCanvas::Line(float x0, float y0, float x1, float y1, int colour, float dashOn, float dashOff) {
    if (Detailed()) return ThickLine(x0, y0, x1, y1, colour, dashOn, dashOff);
    // A dash or gap that is asked for gets at least one pixel, so it survives at size 16. Lengths
    // are counted in steps, not distance.
    const int on = dashOn > 0 ? std::max(1, Px(dashOn)) : 0, off = dashOff > 0 ? std::max(1, Px(dashOff)) : 0;
    int ax = Px(x0), ay = Px(y0);
    const int bx = Px(x1), by = Px(y1);
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    // Bresenham's algorithm, with dy kept negative; both end pixels are drawn. From (0, 0) to (3,
    // 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (on == 0 || step % (on + off) < on) Set(ax, ay, colour);
        if (ax == bx && ay == by) break;
        const int e2 = 2 * error;
        if (e2 >= dy) error += dy, ax += sx;
        if (e2 <= dx) error += dx, ay += sy;
    }
}

// Every drawing pixel within half a pen of the segment: round ends, so the
// corners of outlines join without notches. Dashes have square ends.
void IconCanvas::ThickLine(float x0, float y0, float x1, float y1, int colour, float dashOn, float dashOff) {
    const float k = grid_ / 32.0f, half = pen_ / 2.0f;
    const float ax = x0 * k, ay = y0 * k, bx = x1 * k, by = y1 * k;
    const float vx = bx - ax, vy = by - ay, length2 = vx * vx + vy * vy;
    const int left = static_cast<int>(std::floor(std::min(ax, bx) - half)),
              right = static_cast<int>(std::ceil(std::max(ax, bx) + half));
    const int top = static_cast<int>(std::floor(std::min(ay, by) - half)),
              bottom = static_cast<int>(std::ceil(std::max(ay, by) + half));
    const float period = (dashOn + dashOff) * k;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            // A line of no length gives 0 here, which avoids dividing by zero and draws a round
            // dot.
            const float along = length2 > 0 ? (px * vx + py * vy) / length2 : 0;
            if (dashOn > 0) {
                if (along < 0 || along > 1) continue;
                if (std::fmod(along * std::sqrt(length2), period) >= dashOn * k) continue;
            }
            const float t = std::clamp(along, 0.0f, 1.0f);
            const float ex = px - t * vx, ey = py - t * vy;
            if (ex * ex + ey * ey <= half * half) Set(x, y, colour);
        }
}

void IconCanvas::Disc(float cx, float cy, float r, int colour) {
    const float k = grid_ / 32.0f;
    const int x0 = std::max(0, Px(cx - r) - 1), x1 = std::min(grid_, Px(cx + r) + 2);
    const int y0 = std::max(0, Px(cy - r) - 1), y1 = std::min(grid_, Px(cy + r) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float dx = (x + 0.5f) / k - cx, dy = (y + 0.5f) / k - cy;
            if (dx * dx + dy * dy <= r * r) Set(x, y, colour);
        }
}

void IconCanvas::Polygon(const std::vector<std::pair<float, float>>& points, int colour) {
    const float k = grid_ / 32.0f;
    const std::size_t n = points.size();
    float minY = 32, maxY = 0;
    for (const auto& [x, y] : points) minY = std::min(minY, y), maxY = std::max(maxY, y);
    const int y0 = std::max(0, Px(minY) - 1), y1 = std::min(grid_, Px(maxY) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < grid_; ++x) {
            const float px = (x + 0.5f) / k, py = (y + 0.5f) / k;
            bool inside = false;
            // Counts the edges crossed to the right of the pixel's centre; an odd count means
            // inside. The first comparison skips horizontal edges, so yj - yi is never 0 in the
            // division, and starting j at n - 1 includes the closing edge.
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

// Averaged with each sample weighted by its opacity, so clear samples do not
// darken the edges they soften.
std::vector<std::uint32_t> IconCanvas::Argb() const {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(size_) * size_);
    const int samples = scale_ * scale_;
    for (int oy = 0; oy < size_; ++oy)
        for (int ox = 0; ox < size_; ++ox) {
            int opaque = 0, r = 0, g = 0, b = 0;
            for (int y = oy * scale_; y < (oy + 1) * scale_; ++y)
                for (int x = ox * scale_; x < (ox + 1) * scale_; ++x) {
                    const int index = pixels_[static_cast<std::size_t>(y) * grid_ + x];
                    if (index == kClear) continue;
                    const Rgb8 c = VgaPalette()[static_cast<std::size_t>(index)];
                    ++opaque, r += c.r, g += c.g, b += c.b;
                }
            if (opaque == 0) {
                out.push_back(0);
                continue;
            }
            const auto average = [opaque](int sum) { return std::uint32_t((sum + opaque / 2) / opaque); };
            // Alpha and colour both round to nearest: 8 opaque samples of 16 give (2040 + 8) / 16
            // = 128. The colour is not multiplied by alpha.
            const std::uint32_t alpha = std::uint32_t((255 * opaque + samples / 2) / samples);
            out.push_back(alpha << 24 | average(r) << 16 | average(g) << 8 | average(b));
        }
    return out;
}
