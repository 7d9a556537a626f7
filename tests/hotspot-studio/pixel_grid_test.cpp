// The blended grid against the same grid drawn line by line, pixel for
// pixel, over the zooms and offsets a view gives it.
#include "hotspot-studio/gridded_picture.h"
#include "hotspot-studio/pixel_grid.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <string>

namespace {

QImage Picture() {
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF));
    return image;
}

// Where two pictures of one size first differ, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                       QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                       QString::number(b.pixel(x, y), 16).toStdString();
    return "none";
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

// Qt's own drawing of the zoomed picture with the lines over it is the
// reference, on a small picture (Qt's fast scaling) and on one wider than
// Qt's fixed-point scaling reaches (its general path).
TEST(GriddedPictureTest, IsQtsPictureWithTheGridOverIt) {
    const QColor ink(0, 0, 0, 60), under(90, 90, 90);
    QImage wide(1100, 24, QImage::Format_RGB32);
    for (int y = 0; y < wide.height(); ++y)
        for (int x = 0; x < wide.width(); ++x) wide.setPixel(x, y, qRgb(x * 13 & 0xFF, y * 29 & 0xFF, (x + y) & 0xFF));
    const QImage small = Picture();
    struct Shot {
        const QImage* picture;
        double zoom, dx, dy;
        QRectF area;
        QRect clip;
    };
    const Shot shots[] = {
        {&small, 8, 0, 0, {0, 0, 37.5, 25}, {}},
        {&small, 8, 3.5, 7.25, {0, 0, 40, 30}, {}},
        {&small, 9.7, 3.3, -2.6, {0.2, 0.4, 18.1, 12.2}, {}},
        {&small, 11.3137, -13.5, -21.25, {1.19, 1.88, 24, 16}, {}},
        {&small, 16, -40.3, -30.6, {2, 1, 20.5, 14}, {}},
        {&small, 22.627416997969522, -100.3, -7.9, {4.43, 0.35, 13.3, 8.9}, {}},
        {&small, 32, -64.5, -32.25, {2.0, 1.0, 9.4, 6.3}, {17, 9, 120, 70}},
        // The picture's right and bottom edges inside the view.
        {&small, 8.5, -2200.7, -1400.2, {260, 165, 40, 35}, {}},
        {&small, 32, -9280.4, -6110.9, {290.2, 191.3, 9.8, 8.7}, {}},
        {&wide, 32, -16000.3, -8.6, {500.2, 0, 9.7, 7.5}, {}},
        {&wide, 22.627416997969522, -24300.9, -300.1, {1074.1, 13.3, 25.9, 10.7}, {}},
        {&wide, 32, 5.5, 3.25, {0, 0, 11.2, 8.1}, {30, 20, 200, 150}},
    };
    GriddedPicture gridded;
    for (const Shot& s : shots) {
        QImage qt(360, 260, QImage::Format_RGB32), ours(360, 260, QImage::Format_RGB32);
        for (QImage* image : {&qt, &ours}) {
            image->fill(under);
            QPainter p(image);
            // A view paints only what was exposed, and the area covers that.
            const QTransform t = QTransform::fromScale(s.zoom, s.zoom) * QTransform::fromTranslate(s.dx, s.dy);
            const QRect exposed = t.mapRect(s.area).toAlignedRect();
            p.setClipRect(s.clip.isEmpty() ? exposed : exposed & s.clip);
            p.setTransform(t);
            if (image == &qt) {
                p.drawImage(QPointF(0, 0), *s.picture);
                DrawGridLines(&p, s.area, ink);
            } else {
                ASSERT_TRUE(gridded.Draw(&p, *s.picture, s.area, ink, under)) << "zoom " << s.zoom;
            }
        }
        QImage bare(360, 260, QImage::Format_RGB32);
        bare.fill(under);
        EXPECT_NE(qt, bare) << "zoom " << s.zoom << ": nothing of the picture in sight";
        EXPECT_TRUE(ours == qt) << "zoom " << s.zoom << " at " << s.dx << ", " << s.dy << ": "
                                << FirstDifference(ours, qt);
    }
}

// Drawn with Qt's own pixels or not at all.
TEST(GriddedPictureTest, RefusesWhatItCannotDrawTheSame) {
    QImage canvas(100, 100, QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setTransform(QTransform::fromScale(16, 16));
    GriddedPicture gridded;
    const QColor ink(0, 0, 0, 60), under(90, 90, 90);
    QImage translucent(20, 20, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(Qt::transparent);
    EXPECT_FALSE(gridded.Draw(&p, translucent, {0, 0, 5, 5}, ink, under));
    const QImage opaque = Picture();
    p.setTransform(QTransform().rotate(10).scale(16, 16));
    EXPECT_FALSE(gridded.Draw(&p, opaque, {0, 0, 5, 5}, ink, under));
    p.setTransform(QTransform::fromScale(16, 16));
    p.setOpacity(0.5);
    EXPECT_FALSE(gridded.Draw(&p, opaque, {0, 0, 5, 5}, ink, under));
    p.setOpacity(1);
    EXPECT_TRUE(gridded.Draw(&p, opaque, {0, 0, 5, 5}, ink, under));
}

}  // namespace
