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
// size, so one drawing serves every size. Up to 32 pixels lines are one pixel
// wide and every pixel is hard; larger icons are drawn four times over in
// each direction and averaged, with lines a little thicker, so their edges
// come out smooth instead of as enlarged pixel art.
class IconCanvas {
   public:
    explicit IconCanvas(int size);
    int Size() const { return size_; }
    bool Detailed() const { return scale_ > 1; }
    int Px(float designUnits) const;  // design grid to drawing pixels

    void Set(int px, int py, int colour);                            // drawing pixels
    void Block(int ox, int oy, int colour);                          // one pixel of the finished icon
    void Rect(float x0, float y0, float x1, float y1, int colour);   // [x0, x1) x [y0, y1)
    void Frame(float x0, float y0, float x1, float y1, int colour);  // inside the rectangle
    // Dashes are given in design units.
    void Line(float x0, float y0, float x1, float y1, int colour, float dashOn = 0, float dashOff = 0);
    void Disc(float cx, float cy, float r, int colour);
    void Polygon(const std::vector<std::pair<float, float>>& points, int colour);
    void Outline(const std::vector<std::pair<float, float>>& points, int colour);

    std::vector<std::uint32_t> Argb() const;

   private:
    void ThickLine(float x0, float y0, float x1, float y1, int colour, float dashOn, float dashOff);

    int size_;
    int scale_;  // drawing pixels per icon pixel, each way
    int grid_;   // drawing pixels per side
    int pen_;    // line width in drawing pixels
    std::vector<int> pixels_;
};
