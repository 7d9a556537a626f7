// Text out, extents and metrics, all from the one QFont that draws.
#include <QColor>
#include <QImage>
#include <QPainter>

#include "dc.h"
#include "device_color.h"
#include "font_impl.h"

bool CDC::TextOut(int x, int y, const std::string& text) {
    if (!m_target || m_target->Width() <= 0 || m_target->Height() <= 0) return false;
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    const QString s = gdi::DecodeText(text);
    const CRect clip = GetDeviceClip();
    const CPoint at{x + m_viewportOrg.x, y + m_viewportOrg.y};
    const CRect box{at.x, at.y, at.x + f.metrics.horizontalAdvance(s),
                    at.y + f.metrics.ascent() + f.metrics.descent()};
    if (m_bkMode == OPAQUE) m_target->Fill(box.Intersect(clip), gdi::TargetPixel(m_bkColor, *m_target));
    if (s.isEmpty() || clip.IsRectEmpty()) return true;
    // Text far outside the clip costs no painter; the margin covers glyphs
    // that overhang their advance.
    const int overhang = box.Height();
    const CRect reach{box.left - overhang, box.top, box.right + overhang, box.bottom};
    if (reach.Intersect(clip).IsRectEmpty()) return true;

    // The image wraps the surface's own pixels: the painter draws in place.
    QImage image(reinterpret_cast<uchar*>(m_target->Data()), m_target->Width(), m_target->Height(),
                 4 * m_target->Width(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(clip.left, clip.top, clip.Width(), clip.Height());
    painter.setFont(f.font);
    const Pixel ink = gdi::TargetPixel(m_textColor, *m_target);
    painter.setPen(QColor::fromRgb(ink));
    painter.drawText(QPoint(at.x, at.y + f.metrics.ascent()), s);
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    return {f.metrics.horizontalAdvance(gdi::DecodeText(text)), f.metrics.ascent() + f.metrics.descent()};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (!metrics) return false;
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    const QFontMetrics& m = f.metrics;
    metrics->tmAscent = m.ascent();
    metrics->tmDescent = m.descent();
    metrics->tmHeight = m.ascent() + m.descent();
    metrics->tmInternalLeading = std::max(0, metrics->tmHeight - f.font.pixelSize());
    metrics->tmExternalLeading = std::max(0, m.leading());
    metrics->tmAveCharWidth = m.averageCharWidth();
    metrics->tmMaxCharWidth = m.maxWidth();
    return true;
}
