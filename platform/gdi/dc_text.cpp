// Text out, extents and metrics, all from the one QFont that draws.
#include <QColor>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>

#include "dc.h"
#include "device_color.h"
#include "font_impl.h"

// The image wraps the surface's own pixels: the painter draws in place, at
// once, so the context's other drawing may come between two texts.
struct CDC::TextPainter {
    // The image takes no copy, so the surface's buffer must stay in place while this object draws.
    // Members are built in declaration order, which puts `image` before `painter`; destruction
    // runs in reverse and ends the painter before its image goes.
    TextPainter(Surface* target, const CRect& clip)
        : surface(target),
          pixels(target->Data()),
          width(target->Width()),
          height(target->Height()),
          image(reinterpret_cast<uchar*>(target->Data()), width, height, 4 * width, QImage::Format_RGB32),
          painter(&image) {
        SetClip(clip);
    }
    // The same surface object may hold another buffer or size by now, while the image would still
    // wrap the old one, so all four must match.
    bool Serves(const Surface* target) const {
        return target == surface && target->Data() == pixels && target->Width() == width &&
               target->Height() == height;
    }
    void SetClip(const CRect& c) {
        clip = c;
        painter.setClipRect(c.left, c.top, c.Width(), c.Height());
    }
    const Surface* surface;
    const Pixel* pixels;
    int width;
    int height;
    QImage image;
    QPainter painter;
    CRect clip;
    QFont font;
    bool fontSet = false;
};

// Defined here because the header only declares TextPainter, and deleting it needs the full type.
void CDC::EndTextPainter(TextPainter* painter) { delete painter; }

bool CDC::TextOut(int x, int y, const std::string& text) {
    if (!m_target || m_target->Width() <= 0 || m_target->Height() <= 0) return false;
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    const QString s = gdi::DecodeText(text);
    const CRect clip = GetDeviceClip();
    const CPoint at{x + m_viewportOrg.x, y + m_viewportOrg.y};
    const CRect box{at.x, at.y, at.x + f.Advance(s), at.y + f.metrics.ascent() + f.metrics.descent()};
    // Filled before the early returns below, so the background does not depend on whether glyphs
    // can reach the clip.
    if (m_bkMode == OPAQUE) m_target->Fill(box.Intersect(clip), gdi::TargetPixel(m_bkColor, *m_target));
    if (s.isEmpty() || clip.IsRectEmpty()) return true;
    // Text far outside the clip costs no painter; the margin covers glyphs
    // that overhang their advance.
    const int overhang = box.Height();
    // A box from 100 to 160 with height 16 reaches from 84 to 176, so a clip starting at 170 still
    // gets the text drawn.
    const CRect reach{box.left - overhang, box.top, box.right + overhang, box.bottom};
    if (reach.Intersect(clip).IsRectEmpty()) return true;

    if (!m_textPainter || !m_textPainter->Serves(m_target)) {
        // Ends the old painter first: the next line builds its new object before releasing the
        // held one, which would leave two painters open at once.
        m_textPainter.reset();
        m_textPainter.reset(new TextPainter(m_target, clip));
    } else if (m_textPainter->clip != clip) {
        m_textPainter->SetClip(clip);
    }
    QPainter& painter = m_textPainter->painter;
    // A default-made QFont could equal the wanted one, so `fontSet` forces the first setFont.
    if (!m_textPainter->fontSet || m_textPainter->font != f.font) {
        painter.setFont(f.font);
        m_textPainter->font = f.font;
        m_textPainter->fontSet = true;
    }
    const Pixel ink = gdi::TargetPixel(m_textColor, *m_target);
    painter.setPen(QColor::fromRgb(ink));
    // Underlines are drawn by the text item, not the glyphs: left to Qt.
    if (f.font.underline() || f.font.strikeOut()) {
        // drawText places the baseline, hence the added ascent; the glyph runs below are placed
        // from the top of the box.
        painter.drawText(QPoint(at.x, at.y + f.metrics.ascent()), s);
    } else {
        for (const QGlyphRun& run : f.GlyphRuns(s)) painter.drawGlyphRun(QPointF(at.x, at.y), run);
    }
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    // The same advance and height as the box in TextOut, so the measured size matches the
    // background filled there.
    return {f.Advance(gdi::DecodeText(text)), f.metrics.ascent() + f.metrics.descent()};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (!metrics) return false;
    const CFont::Impl& f = gdi::FontImplFor(m_font);
    const QFontMetrics& m = f.metrics;
    metrics->tmAscent = m.ascent();
    metrics->tmDescent = m.descent();
    metrics->tmHeight = m.ascent() + m.descent();
    // With ascent 15, descent 4 and pixel size 16 this is 3; a font larger than its line height
    // gives 0.
    metrics->tmInternalLeading = std::max(0, metrics->tmHeight - f.font.pixelSize());
    metrics->tmExternalLeading = std::max(0, m.leading());
    metrics->tmAveCharWidth = m.averageCharWidth();
    metrics->tmMaxCharWidth = m.maxWidth();
    return true;
}
