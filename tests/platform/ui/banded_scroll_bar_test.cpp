// A scroll bar drawn in bands against the same style drawing it in one
// piece, pixel for pixel, over a translucent, uneven background.
#include "platform/ui/banded_scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/app_style.h"

namespace {

// Every pixel differs from its neighbours, in colour and in alpha.
QImage Background(QSize size, QImage::Format format) {
    // Built in ARGB32 so setPixel takes plain colours with their alpha, then converted once at the
    // end. Alpha runs from 96 to 255, so no pixel starts fully transparent; an opaque target
    // format simply drops it.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 13 % 256, y * 7 % 256, (x * y) % 256, 96 + (x + 3 * y) % 160));
    return image.convertToFormat(format);
}

// Empty when the two are alike; else how many pixels differ, and the first.
std::string Difference(const QImage& a, const QImage& b) {
    // Sizes must agree before the loops start, since they take their bounds from the first image
    // and read the second at the same coordinates.
    if (a.size() != b.size() || a.format() != b.format()) return "different sizes or formats";
    // The && below lets count++ run only for pixels that differ, so the count covers every
    // mismatch while the text is built just once, for the first.
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QString("(%1, %2): %3 against %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16, QChar('0'))
                            .arg(b.pixel(x, y), 8, 16, QChar('0'))
                            .toStdString();
    return count ? std::to_string(count) + " pixels differ, the first at " + first : "";
}

// A button colour the groove's gradient lets the background show through.
QPalette SeeThroughPalette() {
    QPalette palette = QApplication::palette();
    // With alpha 120 of 255 the background makes up more than half of the blend, so a spot painted
    // twice, or not at all, where two bands meet would change the result.
    palette.setColor(QPalette::Button, QColor(200, 180, 90, 120));
    return palette;
}

// One scroll bar and the paint it is drawn in. The fields up to the palette flag go into the style
// option or the image; the others say where and through what clip it is painted, and what is
// expected.
struct Case {
    const char* name;
    Qt::Orientation orientation;
    // The bar alone; the image under it is 8 pixels larger each way.
    QSize size;
    int value;
    QStyle::State state;
    QStyle::SubControl active;
    QImage::Format format;
    bool seeThrough;
    QPoint at;     // where the bar lies on the image, through the painter's translation
    bool ragged;   // the paint's region is not a rectangle
    // What DrawScrollBarInBands must return. When it is false, the image must also be left exactly
    // as it was.
    bool banded;
};

const QStyle::State kEnabled = QStyle::State_Enabled;
const QImage::Format kOpaque = QImage::Format_RGB32;
const QImage::Format kPremultiplied = QImage::Format_ARGB32_Premultiplied;

// The first row is also used by index in the later tests, so it has to stay a plain bar that bands
// accept. "partly off the image" puts the bar at (-4 + 4, -40 + 4), which is (0, -36), so its top
// 36 rows fall outside. The rows expecting false cover horizontal bars, a short one and a 16-bit
// image.
const Case kCases[] = {
    {"tall", Qt::Vertical, {16, 397}, 0, kEnabled, QStyle::SC_None, kOpaque, false, {3, 5}, false, true},
    {"tall at the end", Qt::Vertical, {16, 397}, 1000, kEnabled, QStyle::SC_None, kOpaque, false, {0, 0}, false,
     true},
    {"pressed slider", Qt::Vertical, {16, 397}, 640, kEnabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider,
     kOpaque, false, {3, 5}, false, true},
    {"hovered slider", Qt::Vertical, {16, 300}, 333, kEnabled | QStyle::State_MouseOver,
     QStyle::SC_ScrollBarSlider, kOpaque, false, {3, 5}, false, true},
    {"pressed arrow", Qt::Vertical, {17, 250}, 500, kEnabled | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine,
     kOpaque, false, {3, 5}, false, true},
    {"disabled", Qt::Vertical, {16, 129}, 250, QStyle::State_None, QStyle::SC_None, kOpaque, false, {3, 5}, false,
     true},
    {"translucent", Qt::Vertical, {16, 397}, 700, kEnabled, QStyle::SC_None, kPremultiplied, true, {3, 5}, false,
     true},
    {"translucent unpremultiplied", Qt::Vertical, {16, 200}, 100, kEnabled, QStyle::SC_ScrollBarSubLine,
     QImage::Format_ARGB32, true, {3, 5}, false, true},
    {"partly off the image", Qt::Vertical, {16, 397}, 300, kEnabled, QStyle::SC_None, kPremultiplied, true,
     {-4, -40}, false, true},
    {"ragged region", Qt::Vertical, {16, 397}, 300, kEnabled, QStyle::SC_None, kPremultiplied, true, {3, 5}, true,
     true},
    {"wide", Qt::Horizontal, {500, 16}, 400, kEnabled, QStyle::SC_None, kOpaque, false, {3, 5}, false, false},
    {"wide and translucent", Qt::Horizontal, {300, 17}, 0, kEnabled, QStyle::SC_ScrollBarAddLine, kPremultiplied,
     true, {6, 2}, true, false},
    {"tall and wide", Qt::Horizontal, {300, 90}, 400, kEnabled, QStyle::SC_None, kPremultiplied, true, {3, 5},
     false, false},
    {"one band", Qt::Vertical, {16, 50}, 500, kEnabled, QStyle::SC_None, kOpaque, false, {3, 5}, false, false},
    {"sixteen-bit image", Qt::Vertical, {16, 397}, 0, kEnabled, QStyle::SC_None, QImage::Format_RGB16, false,
     {3, 5}, false, false},
};

// Fills in by hand what a QScrollBar would give its style, so the drawing can be tested without a
// widget. Values run from 0 to 1000, so a row's 1000 puts the slider at the far end.
QStyleOptionSlider OptionFor(const Case& c) {
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), c.size);
    option.orientation = c.orientation;
    option.minimum = 0;
    option.maximum = 1000;
    option.pageStep = 150;
    option.singleStep = 10;
    // Position and value are kept equal, as in a bar that is not being dragged out of step with
    // its value; a style may read either.
    option.sliderPosition = option.sliderValue = c.value;
    // The direction is given twice, in the orientation and in the state flag, and the two must
    // agree because a style may look at either one.
    option.state = c.state | (c.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = c.active;
    option.palette = c.seeThrough ? SeeThroughPalette() : QApplication::palette();
    return option;
}

// The image a few pixels wider than the bar on every side, so that what the
// style draws past its rectangle shows; the paint's region the image less
// its border, as a widget's paint is clipped to the widget.
QRegion PaintRegion(const Case& c, QSize image) {
    // A 16 by 397 bar has a 24 by 405 image, so this region starts at (1, 1) and is 22 by 403.
    QRegion region(QRect(QPoint(1, 1), image - QSize(2, 2)));
    // For that same image the cut takes columns 0 to 13 of rows 135 to 174. A bar at column 7
    // loses its left 7 columns there and keeps the rest, so a band crossing the notch has two
    // different clip widths.
    if (c.ragged) region -= QRect(QPoint(0, image.height() / 3), QSize(image.width() / 2 + 2, 40));
    return region;
}

using Draw = std::function<void(QPainter&)>;

// Paints on a copy of the background, so two calls with the same arguments start from identical
// pixels and their results can be compared. The set-up is applied before the drawing, to the same
// painter.
QImage PaintedLikeAWidget(const QImage& background, const QRegion& region, const Draw& setUp,
                          const Draw& draw) {
    QImage image = background.copy();
    // Qt hands a widget's clip to the paint engine as the system clip, apart from any clip set on
    // the painter. It is set before the painter begins; an empty region means there is no such
    // clip.
    image.paintEngine()->setSystemClip(region);
    QPainter painter(&image);
    setUp(painter);
    draw(painter);
    // Finishes the painting before the image is handed back; left to the destructor, the painter
    // would end only after the return value had been made.
    painter.end();
    return image;
}

// Each case is painted twice over the same background, once by the style in one piece and once in
// bands, and the two images must match in every pixel.
TEST(BandedScrollBarTest, BandsDrawTheStylesOwnPixels) {
    // The proxy takes ownership of the style it is given. Fusion is named outright so the result
    // does not hang on the desktop's own style.
    QProxyStyle platform(QStyleFactory::create("Fusion"));
    for (const Case& c : kCases) {
        const QStyleOptionSlider option = OptionFor(c);
        const QImage background = Background(c.size + QSize(8, 8), c.format);
        const QRegion region = PaintRegion(c, background.size());
        // Adding 4 centres a bar whose offset is zero in its margin. An offset of (3, 5) puts a 16
        // by 397 bar at (7, 9), where it reaches row 405 and loses its last two rows to the clip,
        // which ends at row 403.
        const Draw setUp = [&](QPainter& p) { p.translate(c.at + QPoint(4, 4)); };
        const QImage expected = PaintedLikeAWidget(background, region, setUp, [&](QPainter& p) {
            platform.drawComplexControl(QStyle::CC_ScrollBar, &option, &p);
        });
        bool wasBanded = false;
        const QImage banded = PaintedLikeAWidget(background, region, setUp, [&](QPainter& p) {
            wasBanded = DrawScrollBarInBands(platform, &option, &p, nullptr);
        });
        // Checked first, because the comparison below picks its reference by the answer.
        ASSERT_EQ(wasBanded, c.banded) << c.name;
        // Guards against an empty success: if the style drew nothing, two untouched images would
        // match.
        ASSERT_NE(expected, background) << c.name;
        // A refusal must leave no trace, as the caller then draws the whole bar over the same
        // pixels.
        EXPECT_EQ(Difference(banded, wasBanded ? expected : background), "") << c.name;
    }
}

// Styles whose bars bands do not keep draw them as they would.
TEST(BandedScrollBarTest, OtherStylesAreLeftToDrawTheirBarsWhole) {
    const Case& tall = kCases[0];
    const QStyleOptionSlider option = OptionFor(tall);
    const QImage background = Background(tall.size + QSize(8, 8), tall.format);
    const QRegion region = PaintRegion(tall, background.size());
    // Makes sure the loop meets at least one style other than Fusion; otherwise the refusal would
    // go untested.
    ASSERT_TRUE(QStyleFactory::keys().contains("Windows"));
    for (const QString& name : QStyleFactory::keys()) {
        QProxyStyle style(QStyleFactory::create(name));
        bool wasBanded = false;
        const QImage image = PaintedLikeAWidget(background, region, [&](QPainter& p) { p.translate(tall.at); },
                                                [&](QPainter& p) {
                                                    wasBanded = DrawScrollBarInBands(style, &option, &p, nullptr);
                                                });
        // Style keys are compared without regard to case, as the factory itself looks them up.
        EXPECT_EQ(wasBanded, name.compare("Fusion", Qt::CaseInsensitive) == 0) << name.toStdString();
        // Fusion's own pixels are already compared in the test above, so only the refusals are
        // checked here.
        if (!wasBanded) {
            EXPECT_EQ(Difference(image, background), "") << name.toStdString();
        }
    }
}

TEST(BandedScrollBarTest, PaintersAndBarsBandsCannotKeepExactAreLeftToTheCaller) {
    QProxyStyle platform(QStyleFactory::create("Fusion"));
    const Case& tall = kCases[0];
    const QStyleOptionSlider option = OptionFor(tall);
    const QImage background = Background(tall.size + QSize(8, 8), tall.format);
    const QRegion widget = PaintRegion(tall, background.size());
    // Each row takes the bar that is otherwise accepted and changes one thing about the painter,
    // so a refusal can be put down to that alone.
    const struct {
        const char* name;
        QRegion region;
        Draw setUp;
    } painters[] = {
        {"not a widget's paint", QRegion(), [](QPainter&) {}},
        {"a clip of its own", widget, [](QPainter& p) { p.setClipRect(0, 100, 30, 150); }},
        {"half a pixel", widget, [](QPainter& p) { p.translate(0.5, 2); }},
        {"scaled", widget, [](QPainter& p) { p.scale(1, 0.5); }},
        {"half opaque", widget, [](QPainter& p) { p.setOpacity(0.5); }},
        {"multiplied", widget, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
    };
    for (const auto& painter : painters) {
        // Starts as true so that the check fails if the drawing function is never reached.
        bool wasBanded = true;
        const QImage image = PaintedLikeAWidget(background, painter.region, painter.setUp, [&](QPainter& p) {
            wasBanded = DrawScrollBarInBands(platform, &option, &p, nullptr);
        });
        EXPECT_FALSE(wasBanded) << painter.name;
        EXPECT_EQ(Difference(image, background), "") << painter.name;
    }
}

// A window's scroll bars over a patterned parent, through the widgets' own paint path.
class PatternedParent : public QWidget {
   public:
    // The widget takes the pattern's size, so the pattern covers all of it and shows round both
    // bars.
    PatternedParent() : m_pattern(Background({260, 420}, QImage::Format_RGB32)) { resize(m_pattern.size()); }

   protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_pattern); }

   private:
    QImage m_pattern;
};

// Lays out both bars on the parent and grabs it with its children. The style stays the caller's
// and must outlive the call, since setStyle takes no ownership. The bars are declared after the
// parent and so destroyed before it, which keeps the parent from deleting them.
QImage GrabbedWithStyle(QStyle* style, int value, bool seeThrough = false, bool horizontalToo = true) {
    PatternedParent parent;
    QScrollBar vertical(Qt::Vertical, &parent);
    QScrollBar horizontal(Qt::Horizontal, &parent);
    // Hiding the bar explicitly keeps it out of the grab.
    horizontal.setVisible(horizontalToo);
    for (QScrollBar* bar : {&vertical, &horizontal}) {
        bar->setStyle(style);
        if (seeThrough) bar->setPalette(SeeThroughPalette());
        bar->setRange(0, 1000);
        bar->setPageStep(120);
        bar->setValue(value);
    }
    // The vertical bar covers columns 237 to 253 and the horizontal one columns 5 to 236 from row
    // 400 down, so they do not overlap and both fit in 260 by 420.
    vertical.setGeometry(237, 7, 17, 389);
    horizontal.setGeometry(5, 400, 232, 17);
    return parent.grab().toImage();
}

TEST(BandedScrollBarTest, TheProgramsStyleDrawsAWindowsScrollBarsAsThePlatforms) {
    // Given no base, the proxy stands for the default style, the reference here.
    QProxyStyle platform;
    std::unique_ptr<QStyle> ours(NewAppStyle());
    for (bool seeThrough : {false, true})
        for (int value : {0, 437, 1000})
            EXPECT_EQ(Difference(GrabbedWithStyle(ours.get(), value, seeThrough),
                                 GrabbedWithStyle(&platform, value, seeThrough)),
                      "")
                << value << (seeThrough ? " see-through" : "");
}

// Linux lists one directory per thread here. Where the path does not exist the count is 0 each
// time, and the test below ends as skipped.
int ThreadsOfThisProcess() {
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The test runs in a process of its own, so the raster engine's threads are
// not yet started when it begins. A wide bar's long lines still go to them.
TEST(BandedScrollBarTest, ATallScrollBarIsDrawnOnThePaintingThreadAlone) {
    std::unique_ptr<QStyle> ours(NewAppStyle());
    // Counted after the style is made, so threads started by making it are not charged to the
    // drawing.
    const int before = ThreadsOfThisProcess();
    GrabbedWithStyle(ours.get(), 300, false, false);
    EXPECT_EQ(ThreadsOfThisProcess(), before);
    // The counter-check: the same bar drawn by the platform should start threads, or the equal
    // counts above prove little. It has to come second, because threads it started would already
    // be in the count and hide any that our style asks for.
    QProxyStyle platform;
    GrabbedWithStyle(&platform, 300, false, false);
    if (ThreadsOfThisProcess() == before)
        GTEST_SKIP() << "the platform's own drawing started no threads either (threads already there, or a Qt "
                        "that fills on one thread)";
}

}  // namespace
