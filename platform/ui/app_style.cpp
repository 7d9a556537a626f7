/*
 * Puts a proxy over the platform style with two changes: one toolbar extension icon is wrapped in
 * an engine that asks for the real icon late, and scroll bars are offered to DrawScrollBarInBands
 * first. The engine keeps what the request needs, fetches the icon on the first call that needs
 * it, and forwards that call and later ones to the result. Other icons and controls go to
 * QProxyStyle.
 */
#include "app_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

#include "banded_scroll_bar.h"

namespace {

class DeferredIconEngine : public QIconEngine {
   public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget,
                       const QStyleOption* option)
        : m_style(style), m_which(which), m_widget(const_cast<QWidget*>(widget)) {
        // The caller's option goes with the call: its common part is kept.
        if (option) m_option = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    // With 32x32 asked at scale 2, the icon gets 16x16 and ratio 2, which is 32x32 device pixels
    // again.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The size asked for is in device pixels already.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A copy made before the first use fetches its own icon later.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

   private:
    DeferredIconEngine(const DeferredIconEngine&) = default;
    const QIcon& Icon() {
        if (!m_made) {
            // A style gone with the application draws nothing.
            if (m_style) m_icon = m_style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget);
            // Set even when the style is gone, so the request is made at most once.
            m_made = true;
        }
        return m_icon;
    }
    // QPointer turns null when its object is deleted, so a late first use does not follow a
    // dangling style or widget.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    std::optional<QStyleOption> m_option;
    QIcon m_icon;
    bool m_made = false;
};

class AppStyle : public QProxyStyle {
   public:
    // The base style is handed over, not this one: asking this override again without an option
    // would yield another deferred icon, without end.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // An option is the caller's, not to be kept for later.
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return DeferredStandardIcon(baseStyle(), which, widget);
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar && baseStyle() && DrawScrollBarInBands(*baseStyle(), option, painter, widget))
            return;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

}  // namespace

QStyle* NewAppStyle() { return new AppStyle; }

QIcon DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget,
                           const QStyleOption* option) {
    // QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(style, which, widget, option));
}
