/*
 * Colour arithmetic and a software rasteriser over one row-major array of float samples. The shape
 * methods take picture coordinates, multiply them by factor_, clip the result to the canvas and
 * send each covered sample through Blend, while Shade computes and overwrites every sample
 * directly. Blending reads what is already there, so the order of drawing calls decides the
 * result. Downsample comes last and averages each factor_ x factor_ block into a new canvas with
 * one sample per pixel.
 */
#include "tools/art/raster.h"

#include <algorithm>
#include <cmath>

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Cubic ease from 0 at e0 to 1 at e1, flat at both ends: a quarter of the way in gives 0.0625 *
// 2.5 = 0.156. The two edges must differ, because their distance is the divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// pixels_ is sized from width_ and height_, so it must stay declared after them in the class.
Canvas::Canvas(int width, int height, int supersample, Color fill)
    : width_(width * supersample),
      height_(height * supersample),
      factor_(supersample),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

// Does no bounds check: callers clip px and py to the canvas first.
void Canvas::Blend(int px, int py, Color c, float alpha) {
    Color& d = pixels_[static_cast<std::size_t>(py) * width_ + px];
    d = Mix(d, c, alpha);
}

void Canvas::Shade(const std::function<Color(float, float, Color)>& f) {
    const float inv = 1.0f / factor_;
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px) {
            Color& d = pixels_[static_cast<std::size_t>(py) * width_ + px];
            // The + 0.5f passes the sample's centre, so at factor 3 sample 4 is seen at 4.5 / 3 =
            // 1.5.
            d = f((px + 0.5f) * inv, (py + 0.5f) * inv, d);
        }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Color c, float alpha) {
    // Edges snap to the nearest sample, and the right and bottom ones are exclusive, so rectangles
    // sharing an edge neither overlap nor leave a gap.
    const int ax = std::max(0, static_cast<int>(std::lround(x0 * factor_)));
    const int ay = std::max(0, static_cast<int>(std::lround(y0 * factor_)));
    const int bx = std::min(width_, static_cast<int>(std::lround(x1 * factor_)));
    const int by = std::min(height_, static_cast<int>(std::lround(y1 * factor_)));
    for (int py = ay; py < by; ++py)
        for (int px = ax; px < bx; ++px) Blend(px, py, c, alpha);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Color c, float alpha) {
    const float f = static_cast<float>(factor_);
    const int y0 = std::max(0, static_cast<int>((cy - ry) * f));
    const int y1 = std::min(height_ - 1, static_cast<int>((cy + ry) * f) + 1);
    for (int py = y0; py <= y1; ++py) {
        const float dy = ((py + 0.5f) / f - cy) / ry;
        // The row range is rounded outwards, so rows beyond the ellipse are dropped here, which
        // also keeps the square root's argument from going negative.
        if (dy * dy > 1) continue;
        const float half = rx * std::sqrt(1 - dy * dy);
        // Covers samples whose centres lie within the chord: at factor 1, a chord from 2.3 to 5.5
        // gives samples 2 to 5.
        const int x0 = std::max(0, static_cast<int>(std::ceil((cx - half) * f - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((cx + half) * f - 0.5f)));
        for (int px = x0; px <= x1; ++px) Blend(px, py, c, alpha);
    }
}

// Even-odd scanline fill through sample centres.
void Canvas::FillPolygon(const std::vector<Point>& points, Color c, float alpha) {
    const float f = static_cast<float>(factor_);
    const std::size_t n = points.size();
    std::vector<float> xs;
    for (int py = 0; py < height_; ++py) {
        const float y = (py + 0.5f) / f;
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = points[i], b = points[(i + 1) % n];
            // An edge counts only when its ends fall on different sides of the scanline, with "on
            // the line" taken as above. A corner between two descending edges is thus counted
            // once, and horizontal edges never reach the division below.
            if ((a.y <= y) == (b.y <= y)) continue;
            xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int x0 = std::max(0, static_cast<int>(std::ceil(xs[i] * f - 0.5f)));
            const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(xs[i + 1] * f - 0.5f)));
            for (int px = x0; px <= x1; ++px) Blend(px, py, c, alpha);
        }
    }
}

void Canvas::Line(Point a, Point b, float width, Color c, float alpha) {
    const float f = static_cast<float>(factor_);
    const float r = width / 2;
    const int x0 = std::max(0, static_cast<int>((std::min(a.x, b.x) - r) * f));
    const int x1 = std::min(width_ - 1, static_cast<int>((std::max(a.x, b.x) + r) * f) + 1);
    const int y0 = std::max(0, static_cast<int>((std::min(a.y, b.y) - r) * f));
    const int y1 = std::min(height_ - 1, static_cast<int>((std::max(a.y, b.y) + r) * f) + 1);
    const float dx = b.x - a.x, dy = b.y - a.y;
    // The floor keeps the division below defined when both ends coincide; the line then becomes a
    // disc of the given width.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const float x = (px + 0.5f) / f - a.x, y = (py + 0.5f) / f - a.y;
            // Nearest point along the segment, 0 at a and 1 at b. Clamping it gives the line round
            // ends. Each sample is tested and blended once, so a translucent line has even
            // strength.
            const float t = std::clamp((x * dx + y * dy) / len2, 0.0f, 1.0f);
            const float ex = x - t * dx, ey = y - t * dy;
            if (ex * ex + ey * ey <= r * r) Blend(px, py, c, alpha);
        }
}

Canvas Canvas::Downsample() const {
    Canvas out(Width(), Height(), 1);
    const float inv = 1.0f / static_cast<float>(factor_ * factor_);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            Color sum;
            for (int j = 0; j < factor_; ++j)
                for (int i = 0; i < factor_; ++i) {
                    const Color s = At(x * factor_ + i, y * factor_ + j);
                    sum.r += s.r;
                    sum.g += s.g;
                    sum.b += s.b;
                }
            out.pixels_[static_cast<std::size_t>(y) * out.width_ + x] = Scale(sum, inv);
        }
    return out;
}
