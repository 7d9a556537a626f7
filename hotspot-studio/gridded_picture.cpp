#include "gridded_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Index pixels hold k + 1 under an opaque alpha; the probes start at 0.
constexpr QRgb kOpaque = 0xFF000000u;

// Under a fill of this many rows Qt blends on the painting thread.
constexpr int kProbeBand = 64;
// About 150 KB a band at the width of a screen.
constexpr int kFrameBand = 32;

// Qt's source-over of a premultiplied colour on an opaque pixel.
inline QRgb Blend(QRgb ink, QRgb under) {
    const unsigned a = 255 - qAlpha(ink);
    unsigned rb = (under & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned g = ((under >> 8) & 0xff00ff) * a;
    g = (g + ((g >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return ink + (rb | g);
}

QImage IndexImage(int count, bool alongX) {
    QImage image(alongX ? count : 1, alongX ? 1 : count, QImage::Format_RGB32);
    for (int k = 0; k < count; ++k) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(alongX ? 0 : k)) + (alongX ? k : 0);
        *pixel = kOpaque | static_cast<QRgb>(k + 1);
    }
    return image;
}

void Reuse(QImage& image, QSize size) {
    if (image.size() != size) image = QImage(size, QImage::Format_RGB32);
}

// The source index per probe pixel, -1 where the picture is not. False
// unless the picture shows as one run whose index rises by at most one.
bool ReadIndexes(const QImage& probe, bool alongX, std::vector<int>* out) {
    const int count = alongX ? probe.width() : probe.height();
    out->resize(static_cast<std::size_t>(count));
    int last = -1;
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        const QRgb v = reinterpret_cast<const QRgb*>(probe.constScanLine(alongX ? 0 : i))[alongX ? i : 0];
        const int index = static_cast<int>(v & 0xFFFFFF) - 1;
        (*out)[static_cast<std::size_t>(i)] = index;
        if (index < 0) {
            ended = ended || last >= 0;
            continue;
        }
        if (ended || (last >= 0 && index != last && index != last + 1)) return false;
        last = index;
    }
    return last >= 0;
}
}  // namespace

bool GriddedPicture::Indexes(const QTransform& t, const QImage& picture, const QRect& span, QPoint inside) {
    if (m_indexedSize != picture.size()) {
        m_rowIndex = IndexImage(picture.width(), true);
        m_columnIndex = IndexImage(picture.height(), false);
        m_indexedSize = picture.size();
    }
    // Drawn as the picture itself is drawn: the same target, so the same path
    // through Qt's raster engine and the same rounding.
    const QRectF target(0, 0, picture.width(), picture.height());
    Reuse(m_alongX, {span.width(), 1});
    m_alongX.fill(kOpaque);
    {
        QPainter p(&m_alongX);
        p.setTransform(t * QTransform::fromTranslate(-span.left(), -inside.y()));
        p.drawImage(target, m_rowIndex, QRectF(0, 0, picture.width(), 1));
    }
    Reuse(m_alongY, {1, span.height()});
    m_alongY.fill(kOpaque);
    {
        // Qt scales a picture that grows past 32767 pixels row by row, as a
        // fill, and a fill of many rows goes to its thread pool, whose waking
        // costs ten times the probe: so in bands. A smaller one is scaled in
        // one pass that carries its rounding down from the first row drawn:
        // so in one piece, from where the exposed part starts.
        const QRectF zoomed = t.mapRect(target);
        const int band = zoomed.width() > 0x7fff || zoomed.height() > 0x7fff ? kProbeBand : span.height();
        QPainter p(&m_alongY);
        for (int y = 0; y < span.height(); y += band) {
            p.resetTransform();  // the clip is in probe pixels
            p.setClipRect(0, y, 1, band);
            p.setTransform(t * QTransform::fromTranslate(-inside.x(), -span.top()));
            p.drawImage(target, m_columnIndex, QRectF(0, 0, 1, picture.height()));
        }
    }
    return ReadIndexes(m_alongX, true, &m_sourceX) && ReadIndexes(m_alongY, false, &m_sourceY);
}

bool GriddedPicture::Draw(QPainter* painter, const QImage& picture, const QRectF& area, const QColor& ink,
                          const QColor& under) {
    const QTransform t = painter->transform();
    if (picture.format() != QImage::Format_RGB32 || area.isEmpty() || painter->opacity() < 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->testRenderHint(QPainter::Antialiasing) || painter->testRenderHint(QPainter::SmoothPixmapTransform) ||
        !m_grid.FindLines(t, area, &m_lines))
        return false;
    // What the area covers is all a view shows of it: Qt starts its scaling
    // where the exposed part starts, and so does the probe.
    const QRect span = t.mapRect(area).toAlignedRect();
    const QPointF middle = t.map(area.center());
    if (!Indexes(t, picture, span, {static_cast<int>(std::floor(middle.x())), static_cast<int>(std::floor(middle.y()))}))
        return false;

    const QRect frame = LayFrame(span);
    painter->save();
    painter->resetTransform();
    PaintFrame(painter, picture, frame, span, qPremultiply(ink.rgba()), under.rgb() | kOpaque);
    painter->restore();
    return true;
}

// The frame: the picture's device pixels and any line just beside them; each
// frame column's source, as runs, and the columns and rows of the lines.
QRect GriddedPicture::LayFrame(const QRect& span) {
    const GridLines& g = m_lines;
    const QRect lines = QRect(QPoint(std::min(g.columns.front(), g.left), std::min(g.rows.front(), g.top)),
                              QPoint(std::max(g.columns.back(), g.right), std::max(g.rows.back(), g.bottom)));
    const auto first = [](const std::vector<int>& v) {
        return static_cast<int>(std::find_if(v.begin(), v.end(), [](int i) { return i >= 0; }) - v.begin());
    };
    const auto last = [](const std::vector<int>& v) {
        return static_cast<int>(v.rend() - std::find_if(v.rbegin(), v.rend(), [](int i) { return i >= 0; })) - 1;
    };
    const QRect shown(QPoint(span.left() + first(m_sourceX), span.top() + first(m_sourceY)),
                      QPoint(span.left() + last(m_sourceX), span.top() + last(m_sourceY)));
    const QRect frame = (shown | lines) & span;

    m_runs.clear();
    for (int x = 0; x < frame.width(); ++x) {
        const int sx = m_sourceX[static_cast<std::size_t>(frame.left() + x - span.left())];
        if (m_runs.empty() || m_runs.back().source != sx) m_runs.push_back({x, 0, sx});
        ++m_runs.back().length;
    }
    m_lineX.clear();
    for (int x : g.columns)
        if (x >= frame.left() && x <= frame.right()) m_lineX.push_back(x - frame.left());
    m_lineY.assign(static_cast<std::size_t>(frame.height()), 0);
    for (int y : g.rows)
        if (y >= frame.top() && y <= frame.bottom()) m_lineY[static_cast<std::size_t>(y - frame.top())] = 1;
    return frame;
}

// Made and put on the screen a band at a time, so that the copy reads what
// was just written, still in the cache.
void GriddedPicture::PaintFrame(QPainter* painter, const QImage& picture, const QRect& frame, const QRect& span,
                                QRgb inkPixel, QRgb underPixel) {
    const GridLines& g = m_lines;
    const int hLeft = std::max(g.left, frame.left()) - frame.left();
    const int hRight = std::min(g.right, frame.right()) - frame.left();
    const int band = std::min(kFrameBand, frame.height());
    Reuse(m_frame, {frame.width(), band});
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width()) * sizeof(QRgb);
    m_row.resize(static_cast<std::size_t>(frame.width()));
    int madeFor = -2;
    bool madeWithColumns = false, madeAcross = false;
    for (int top = 0; top < frame.height(); top += band) {
        const int rows = std::min(band, frame.height() - top);
        uchar* bits = m_frame.bits();
        for (int y = top; y < top + rows; ++y) {
            const int sy = m_sourceY[static_cast<std::size_t>(frame.top() + y - span.top())];
            const bool columns = frame.top() + y >= g.top && frame.top() + y <= g.bottom;
            const bool across = m_lineY[static_cast<std::size_t>(y)] != 0;
            const QRgb* source = sy >= 0 ? reinterpret_cast<const QRgb*>(picture.constScanLine(sy)) : nullptr;
            const auto base = [&](const Run& run) {
                return source && run.source >= 0 ? source[run.source] | kOpaque : underPixel;
            };
            if (sy != madeFor || columns != madeWithColumns) {
                for (const Run& run : m_runs) std::fill_n(m_row.begin() + run.start, run.length, base(run));
                if (columns)
                    for (int x : m_lineX) m_row[static_cast<std::size_t>(x)] = Blend(inkPixel, m_row[static_cast<std::size_t>(x)]);
                madeFor = sy;
                madeWithColumns = columns;
                madeAcross = false;
            }
            // A line across: every run once more, and where lines cross a
            // pixel is blended twice, as lines are.
            if (across && !madeAcross) {
                m_across = m_row;
                for (const Run& run : m_runs) {
                    const int from = std::max(run.start, hLeft), to = std::min(run.start + run.length - 1, hRight);
                    if (from <= to)
                        std::fill_n(m_across.begin() + from, to - from + 1, Blend(inkPixel, base(run)));
                }
                if (columns)
                    for (int x : m_lineX)
                        if (x >= hLeft && x <= hRight)
                            m_across[static_cast<std::size_t>(x)] = Blend(inkPixel, m_row[static_cast<std::size_t>(x)]);
                madeAcross = true;
            }
            std::memcpy(bits + static_cast<std::size_t>(y - top) * m_frame.bytesPerLine(),
                        across ? m_across.data() : m_row.data(), rowBytes);
        }
        painter->drawImage(QPoint(frame.left(), frame.top() + top), m_frame, QRect(0, 0, frame.width(), rows));
    }
}
