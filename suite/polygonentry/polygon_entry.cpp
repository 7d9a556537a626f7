/*
 * Turns mouse releases and moves into a polygon kept in the caller's state, and draws it by
 * inversion. Points are added while defining is set; completing clears it and builds the region
 * that test mode asks. Since a second drawing erases the first, each line on the screen must be
 * drawn again with the same ends before those ends change.
 */
#include "polygon_entry.h"

#include <algorithm>

#include "inverted_lines.h"
#include "platform/ui/window_dc.h"
#include "platform/ui/wnd.h"

int PolygonEntry::UsedPoints() const {
    // A count of 300 over 100 slots gives 100 and a negative one gives 0, so loops stay inside the
    // slots.
    return std::clamp(m_state.pointCount, std::int32_t{0}, static_cast<std::int32_t>(m_state.slots.size()));
}

CPoint PolygonEntry::LastPoint() const { return m_state.slots[std::max(UsedPoints() - 1, 0)]; }

void PolygonEntry::DrawInvertedLine(CPoint from, CPoint to, CDC* dc) {
    if (dc) {
        InvertLine(dc, from, to);
        return;
    }
    CClientDC client(&m_view);
    InvertLine(&client, from, to);
    // Only lines drawn on the client area are recorded; those drawn on a caller's dc return
    // earlier.
    m_shown.Toggle(from, to);
}

void PolygonEntry::DrawOutline(CDC* dc) {
    const int count = UsedPoints();
    if (count <= 0) return;
    const CPoint* points = m_state.slots.data();
    if (dc) return InvertOutline(dc, points, count);
    for (int i = 1; i < count; ++i) DrawInvertedLine(points[i - 1], points[i], nullptr);
    DrawInvertedLine(points[count - 1], points[0], nullptr);
}

void PolygonEntry::DrawFigure() {
    if (!m_state.defining) return DrawOutline(nullptr);
    const int count = UsedPoints();
    for (int i = 1; i < count; ++i) DrawInvertedLine(m_state.slots[i - 1], m_state.slots[i], nullptr);
    if (count > 0) DrawInvertedLine(LastPoint(), m_lastMouse, nullptr);
}

CRect PolygonEntry::FigureExtent() const {
    const int count = UsedPoints();
    if (count <= 0) return {};
    // Right and bottom lie one past the point, because a rectangle excludes them: the point (5, 7)
    // gives 5, 7, 6, 8.
    CRect extent{m_state.slots[0].x, m_state.slots[0].y, m_state.slots[0].x + 1, m_state.slots[0].y + 1};
    auto take = [&](CPoint p) { extent = extent.Union({p.x, p.y, p.x + 1, p.y + 1}); };
    for (int i = 1; i < count; ++i) take(m_state.slots[i]);
    if (m_state.defining) take(m_lastMouse);
    return extent;
}

void PolygonEntry::MoveRubberLine(CPoint point) {
    if (!m_state.defining || m_state.pointCount <= 0) return;
    // Erases the old line, which works only while m_lastMouse still holds its end; hence the move
    // of m_lastMouse between the two calls.
    DrawInvertedLine(LastPoint(), m_lastMouse, nullptr);
    m_lastMouse = point;
    DrawInvertedLine(LastPoint(), m_lastMouse, nullptr);
}

void PolygonEntry::LeftRelease(PolygonEntryMode mode, CPoint point) {
    if (mode == PolygonEntryMode::test) {
        const bool hit = m_state.region && m_state.region->PtInRegion(point);
        m_view.MessageBox(hit ? m_options.texts.hit : m_options.texts.miss);
        return;
    }
    if (mode == PolygonEntryMode::define) AddPoint(point);
}

void PolygonEntry::AddPoint(CPoint point) {
    if (!m_state.defining) {
        // Points without defining set mean a finished polygon, which takes no more; an empty one
        // starts a new entry.
        if (m_state.pointCount != 0) {
            m_view.MessageBox(m_options.texts.closed);
            return;
        }
        m_state.defining = true;
    }
    const auto slots = static_cast<std::int32_t>(m_state.slots.size());
    if (m_state.pointCount >= slots) return;
    // The rubber line that led here stays on the screen as an edge.
    m_state.slots[m_state.pointCount++] = point;
    m_lastMouse = point;
    // Filling the last slot completes the polygon without a right release. The message about it
    // appears only if the region could be made.
    if (m_state.pointCount == slots && CompletePolygon(point)) m_view.MessageBox(m_options.texts.slotsFull);
}

void PolygonEntry::RightRelease(CPoint point) {
    if (m_state.defining && m_state.pointCount >= kPolygonEntryMinPoints) {
        CompletePolygon(point);
        return;
    }
    m_view.MessageBox(m_options.texts.tooFewPoints);
    if (m_options.recaptureAfterRefusal) m_view.SetCapture();
}

bool PolygonEntry::BuildRegion() {
    // The former region is released here, before it is known whether the new one can be created.
    m_state.region = std::make_unique<CRgn>();
    return m_state.region->CreatePolygonRgn(m_state.slots.data(), UsedPoints(), ALTERNATE);
}

bool PolygonEntry::CompletePolygon(CPoint point) {
    // Cleared before any message box, so mouse moves arriving meanwhile no longer draw a rubber
    // line.
    m_state.defining = false;
    if (!BuildRegion()) {
        m_view.MessageBox(m_options.texts.noRegion);
        return false;
    }
    m_state.regionValid = true;
    // Off with the rubber line, on with the closing edge. The edge runs
    // the way the outline draws it, so that drawing the outline takes
    // every pixel of it off again.
    DrawInvertedLine(LastPoint(), point, nullptr);
    DrawInvertedLine(LastPoint(), m_state.slots[0], nullptr);
    return true;
}
