#include "platform/ui/app_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <memory>

namespace {

// The platform's own style (a proxy without a base has it), counting the
// icons asked of it.
class CountingStyle : public QProxyStyle {
   public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++calls;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int calls = 0;
};

QImage ImageOf(const QIcon& icon, QSize size) { return icon.pixmap(size).toImage(); }

constexpr QSize kSizes[] = {{8, 8}, {16, 16}, {10, 24}, {32, 32}};

TEST(AppStyleTest, ADeferredIconIsMadeOnItsFirstUseAndDrawsAsTheStylesOwn) {
    CountingStyle style;
    const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QIcon deferred = DeferredStandardIcon(&style, QStyle::SP_ToolBarHorizontalExtensionButton, nullptr);
    QIcon copy = deferred;
    EXPECT_EQ(style.calls, 0);
    ASSERT_FALSE(copy.isNull());
    for (QSize size : kSizes) {
        EXPECT_EQ(copy.actualSize(size), own.actualSize(size)) << size.width() << "x" << size.height();
        EXPECT_EQ(ImageOf(copy, size), ImageOf(own, size)) << size.width() << "x" << size.height();
    }
    EXPECT_EQ(copy.availableSizes(), own.availableSizes());
    EXPECT_EQ(style.calls, 1);
}

TEST(AppStyleTest, TheProgramsStyleGivesThePlatformsIcons) {
    auto platform = std::make_unique<QProxyStyle>();
    std::unique_ptr<QStyle> ours(NewAppStyle());
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        const QIcon expected = platform->standardIcon(which);
        const QIcon shown = ours->standardIcon(which);
        for (QSize size : kSizes) EXPECT_EQ(ImageOf(shown, size), ImageOf(expected, size)) << which;
    }
}

QImage ScrollBarDrawnBy(const QStyle& style, Qt::Orientation orientation, QSize size, int value,
                        QStyle::State state, QRect clip) {
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(3, 5), size);
    option.orientation = orientation;
    option.minimum = 0;
    option.maximum = 1000;
    option.pageStep = 150;
    option.sliderPosition = option.sliderValue = value;
    option.state = state | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ScrollBarSlider;
    option.palette = QApplication::palette();
    QImage image(size + QSize(6, 10), QImage::Format_RGB32);
    image.fill(0x123456);
    QPainter painter(&image);
    if (!clip.isNull()) painter.setClipRect(clip);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
    return image;
}

TEST(AppStyleTest, ScrollBarsDrawAsThePlatformsOwn) {
    auto platform = std::make_unique<QProxyStyle>();
    std::unique_ptr<QStyle> ours(NewAppStyle());
    const QStyle::State enabled = QStyle::State_Enabled;
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        int value;
        QStyle::State state;
        QRect clip;
    } cases[] = {
        {Qt::Vertical, {16, 40}, 0, enabled, {}},
        {Qt::Vertical, {16, 64}, 500, enabled, {}},
        {Qt::Vertical, {16, 65}, 500, enabled, {}},
        {Qt::Vertical, {16, 397}, 0, enabled, {}},
        {Qt::Vertical, {16, 397}, 1000, enabled | QStyle::State_Sunken, {}},
        {Qt::Vertical, {17, 300}, 333, QStyle::State_None, {}},
        {Qt::Vertical, {16, 397}, 700, enabled | QStyle::State_MouseOver, {}},
        {Qt::Vertical, {16, 397}, 250, enabled, {0, 100, 30, 150}},
        {Qt::Horizontal, {500, 16}, 400, enabled, {}},
        {Qt::Horizontal, {300, 90}, 400, enabled, {}},
    };
    for (const Case& c : cases) {
        const QImage expected = ScrollBarDrawnBy(*platform, c.orientation, c.size, c.value, c.state, c.clip);
        EXPECT_EQ(ScrollBarDrawnBy(*ours, c.orientation, c.size, c.value, c.state, c.clip), expected)
            << c.size.width() << "x" << c.size.height() << " at " << c.value;
    }
}

}  // namespace
