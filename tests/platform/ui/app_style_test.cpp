#include "platform/ui/app_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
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

// A toolbar asks with an option of its own, gone by the time the icon is
// drawn: what it said (here, right to left) still counts then.
TEST(AppStyleTest, ADeferredIconKeepsTheOptionItWasAskedWith) {
    QProxyStyle style;
    QIcon deferred;
    {
        QStyleOption option;
        option.direction = Qt::RightToLeft;
        deferred =
            DeferredStandardIcon(&style, QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &option);
        option.direction = Qt::LeftToRight;
    }
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const QIcon own = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft);
    const QIcon leftToRight = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_NE(ImageOf(own, {16, 16}), ImageOf(leftToRight, {16, 16}));
    for (QSize size : kSizes) EXPECT_EQ(ImageOf(deferred, size), ImageOf(own, size)) << size.width();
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

}  // namespace
