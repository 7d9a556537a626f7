#pragma once
// A true-colour canvas drawn at a multiple of its final size, so that
// hard-edged shapes come out smooth after Downsample.
#include <functional>
#include <vector>

struct Color {
    float r = 0, g = 0, b = 0;
};

Color Mix(Color a, Color b, float t);
Color Scale(Color c, float k);
Color Hex(unsigned rgb);
float Clamp01(float v);
float SmoothStep(float e0, float e1, float x);

struct Point {
    float x = 0, y = 0;
};

class Canvas {
   public:
    // Shapes take coordinates of the final picture; `supersample` pixels per unit.
    Canvas(int width, int height, int supersample, Color fill = {});

    int Width() const { return width_ / factor_; }
    int Height() const { return height_ / factor_; }
    int Supersample() const { return factor_; }
    // Samples, not picture pixels, until Downsample.
    Color At(int px, int py) const { return pixels_[static_cast<std::size_t>(py) * width_ + px]; }

    // f(x, y, current) in picture coordinates returns the new colour.
    void Shade(const std::function<Color(float, float, Color)>& f);
    void FillRect(float x0, float y0, float x1, float y1, Color c, float alpha = 1);
    void FillEllipse(float cx, float cy, float rx, float ry, Color c, float alpha = 1);
    void FillPolygon(const std::vector<Point>& points, Color c, float alpha = 1);
    void Line(Point a, Point b, float width, Color c, float alpha = 1);

    // One pixel per unit, each the mean of its samples.
    Canvas Downsample() const;

   private:
    void Blend(int px, int py, Color c, float alpha);
    int width_, height_, factor_;
    std::vector<Color> pixels_;
};
