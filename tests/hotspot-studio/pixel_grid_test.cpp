// The blended grid against the same grid drawn line by line, pixel for
// pixel, over the zooms and offsets a view gives it.
#include "hotspot-studio/pixel_grid.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

QImage Picture() {
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF));
    return image;
}

struct Case {
    double zoom, dx, dy;
    QRectF area;
    QRect clip;
};

TEST(PixelGridTest, BlendsTheSamePixelsAsLines) {
    const QColor ink(0, 0, 0, 60);
    const Case cases[] = {
        {32, -4096.0, -3000.0, {128.0, 93.75, 9.4, 6.3}, {}},
        {22.627416997969522, -100.3, -7.9, {4.43, 0.35, 13.3, 8.9}, {}},
        {8, 0, 0, {0, 0, 37.5, 25}, {}},
        {11.3137, 13.5, 21.25, {-1.19, -1.88, 24, 16}, {}},
        // The area ends inside the image: the lines stop where the scene does.
        {16, 40, 30, {0, 0, 10, 7.5}, {}},
        {9.7, 3.3, -2.6, {0.2, 0.4, 18.1, 12.2}, {}},
        // A partial update clips the painter.
        {32, -64.5, -32.25, {2.0, 1.0, 9.4, 6.3}, {17, 9, 120, 70}},
    };
    for (const Case& c : cases) {
        QImage lines = Picture(), blended = Picture();
        PixelGrid grid;
        for (QImage* image : {&lines, &blended}) {
            QPainter p(image);
            if (!c.clip.isEmpty()) p.setClipRect(c.clip);
            p.setTransform(QTransform::fromScale(c.zoom, c.zoom) * QTransform::fromTranslate(c.dx, c.dy));
            if (image == &lines)
                DrawGridLines(&p, c.area, ink);
            else
                grid.Draw(&p, c.area, ink);
        }
        EXPECT_NE(lines, Picture()) << "zoom " << c.zoom << ": no grid drawn at all";
        EXPECT_EQ(blended, lines) << "zoom " << c.zoom << " at " << c.dx << ", " << c.dy;
    }
}

}  // namespace
