#include "banded_scroll_bar.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The most rows whose fills the raster engine keeps on the painting thread.
constexpr int kBandRows = 95;
// Bars up to this wide are cut into bands.
constexpr int kWidestBandedBar = 64;
constexpr int kBytesPerPixel = 4;

// The image a raster painter draws into, whatever it was begun on.
QImage* TargetImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    return static_cast<QImage*>(device);
}

// The style whose bars come out of bands as drawn whole, for every part,
// state and position tried; another (the Windows style's bevel lines lose
// a pixel where a band cuts them) draws its bars in one piece.
bool BandsKeepPixelsOf(const QStyle& style) {
    const QStyle* base = &style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(base)) {
        if (!proxy->baseStyle() || proxy->baseStyle() == base) return false;
        base = proxy->baseStyle();
    }
    return base->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

bool IsWholePixelTranslation(const QTransform& t) {
    return t.type() <= QTransform::TxTranslate && t.dx() == std::trunc(t.dx()) && t.dy() == std::trunc(t.dy());
}

bool KeepsBandsExact(QPainter& painter, const QImage& target) {
    return !painter.hasClipping() && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           IsWholePixelTranslation(painter.deviceTransform()) && target.devicePixelRatio() == 1.0 &&
           target.depth() == 8 * kBytesPerPixel;
}

// What a fresh painter on a band needs of the caller's to draw alike.
void CopyState(const QPainter& from, QPainter& to) {
    to.setPen(from.pen());
    to.setBrush(from.brush());
    to.setBrushOrigin(from.brushOrigin());
    to.setFont(from.font());
    to.setBackground(from.background());
    to.setBackgroundMode(from.backgroundMode());
    to.setLayoutDirection(from.layoutDirection());
    to.setRenderHints(from.renderHints());
}

void CopyPixels(const QImage& from, QPoint at, QImage& to, QSize size) {
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * kBytesPerPixel;
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(at.y() + y) + at.x() * kBytesPerPixel, bytes);
}

}  // namespace

bool DrawScrollBarInBands(const QStyle& style, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) {
    if (!option || !painter || !painter->isActive() || !BandsKeepPixelsOf(style)) return false;
    QImage* target = TargetImage(*painter);
    if (!target || !KeepsBandsExact(*painter, *target)) return false;
    // A widget's paint is clipped to the widget by the system; the style may
    // draw past its option's rectangle, up to there.
    const QRegion systemClip = painter->paintEngine()->systemClip();
    if (systemClip.isEmpty()) return false;
    const QRect area = systemClip.boundingRect() & target->rect();
    // Cutting a long line across changes how its ends are rounded, so only
    // a narrow bar is cut, and only along its length.
    if (area.height() <= kBandRows || area.width() > kWidestBandedBar) return false;

    const QPoint offset(static_cast<int>(painter->deviceTransform().dx()),
                        static_cast<int>(painter->deviceTransform().dy()));
    QImage band(area.width(), kBandRows, target->format());
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const QPoint corner(area.left(), top);
        const QSize size(area.width(), std::min(kBandRows, area.bottom() + 1 - top));
        CopyPixels(*target, corner, band, size);
        {
            QPainter bandPainter(&band);
            CopyState(*painter, bandPainter);
            bandPainter.translate(offset - corner);
            style.drawComplexControl(QStyle::CC_ScrollBar, option, &bandPainter, widget);
        }
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(corner - offset, band, QRect(QPoint(0, 0), size));
        painter->restore();
    }
    return true;
}
