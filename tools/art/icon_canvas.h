#pragma once
// Pixel art in the sixteen VGA colours, for icons that must stay crisp.
#include <cstdint>
#include <vector>

enum Vga : int {
    kClear = -1,
    kBlack,
    kDarkRed,
    kDarkGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kGreen,
    kYellow,
    kBlue,
    kMagenta,
    kCyan,
    kWhite
};

// Coordinates are given on a 32 x 32 design grid and scaled to the icon's
// size, so one drawing serves both sizes; lines stay one pixel wide.
class IconCanvas {
   public:
    explicit IconCanvas(int size);
    int Size() const { return size_; }
    int Px(float designUnits) const;  // design grid to pixels

    void Set(int px, int py, int colour);                           // pixel coordinates
    void Rect(float x0, float y0, float x1, float y1, int colour);  // [x0, x1) x [y0, y1)
    void Frame(float x0, float y0, float x1, float y1, int colour);
    void Line(float x0, float y0, float x1, float y1, int colour, int dashOn = 0, int dashOff = 0);
    void Disc(float cx, float cy, float r, int colour);
    void Polygon(const std::vector<std::pair<float, float>>& points, int colour);
    void Outline(const std::vector<std::pair<float, float>>& points, int colour);

    std::vector<std::uint32_t> Argb() const;

   private:
    int size_;
    std::vector<int> pixels_;
};
