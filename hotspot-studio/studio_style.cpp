#include "studio_style.h"

#include <QApplication>
#include <QProxyStyle>

#include "platform/ui/app_style.h"

namespace {
class StudioStyle : public QProxyStyle {
   public:
    explicit StudioStyle(const QString& base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool overflow =
            which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
        if (overflow) return DeferredStandardIcon(baseStyle(), which, widget, option);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
}  // namespace

// Over the style the application has: the one -style or QT_STYLE_OVERRIDE
// chose, else the desktop's.
QStyle* NewStudioStyle() { return new StudioStyle(QApplication::style()->name()); }
