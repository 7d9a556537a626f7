#include "quorlin3_view.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/ui/window_dc.h"

namespace {
const CommandEntry<CQuorlin3View> kCommands[] = {
    {ID_MODE_DEFINE, &CQuorlin3View::OnModeDefine, nullptr},
    {ID_MODE_TEST, &CQuorlin3View::OnModeTest, &CQuorlin3View::OnUpdateNeedsRegion},
    {ID_FILE_NEWREGION, &CQuorlin3View::OnNewRegion, &CQuorlin3View::OnUpdateNeedsRegion},
};
}  // namespace

bool CQuorlin3View::OnCmdMsg(unsigned id, CCmdUI* ui) { return DispatchCommand(this, kCommands, id, ui); }

void CQuorlin3View::OnDraw(CDC* dc) { DrawOutline(dc); }

void CQuorlin3View::DrawInvertedLine(CPoint from, CPoint to, CDC* dc) {
    if (!dc) {
        CClientDC client(this);
        DrawInvertedLine(from, to, &client);
        return;
    }
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    int oldRop = dc->SetROP2(R2_NOT);
    CPen* oldPen = dc->SelectObject(&black);
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
}

void CQuorlin3View::DrawOutline(CDC* dc) {
    if (!dc) {
        CClientDC client(this);
        DrawOutline(&client);
        return;
    }
    const CQuorlin3Doc* doc = GetDocument();
    const int count = doc->pointCount;
    if (count == 0) return;
    for (int i = 1; i < count; ++i) DrawInvertedLine(doc->points[i - 1], doc->points[i], dc);
    DrawInvertedLine(doc->points[count - 1], doc->points[0], dc);
}

CPoint CQuorlin3View::LastPoint() const {
    const CQuorlin3Doc* doc = GetDocument();
    return doc->points[std::max(doc->pointCount - 1, 0)];
}

void CQuorlin3View::OnLButtonDown(unsigned, CPoint) { SetCapture(); }

void CQuorlin3View::OnRButtonDown(unsigned, CPoint) { SetCapture(); }

void CQuorlin3View::OnMouseMove(unsigned, CPoint point) {
    CQuorlin3Doc* doc = GetDocument();
    if (!doc->m_defining || doc->pointCount <= 0) return;
    DrawInvertedLine(LastPoint(), m_lastMouse);
    m_lastMouse = point;
    DrawInvertedLine(LastPoint(), m_lastMouse);
}

void CQuorlin3View::OnLButtonUp(unsigned, CPoint point) {
    ReleaseCapture();
    CQuorlin3Doc* doc = GetDocument();
    if (doc->m_mode == RegionMode::test) {
        MessageBox(doc->m_region->PtInRegion(point) ? "A hit!" : "A miss!");
        return;
    }
    if (!doc->m_defining) {
        if (doc->pointCount != 0) {
            MessageBox("Polygon closed - use Test mode to try it out.");
            return;
        }
        doc->m_defining = true;
    }
    if (doc->pointCount >= kMaxPoints) return;
    doc->points[doc->pointCount++] = point;
    m_lastMouse = point;
    if (doc->pointCount == kMaxPoints && CompletePolygon(point))
        MessageBox("Maximum points reached - polygon completed.");
}

void CQuorlin3View::OnRButtonUp(unsigned, CPoint point) {
    ReleaseCapture();
    CQuorlin3Doc* doc = GetDocument();
    if (doc->m_defining && doc->pointCount >= kMinPoints) {
        CompletePolygon(point);
        return;
    }
    MessageBox("You must define at least 3 points before completing the polygon.");
}

bool CQuorlin3View::CompletePolygon(CPoint point) {
    CQuorlin3Doc* doc = GetDocument();
    doc->m_defining = false;
    if (!doc->m_region->CreatePolygonRgn(doc->points.data(), doc->pointCount, ALTERNATE)) {
        MessageBox("Could not create region.");
        return false;
    }
    doc->m_regionValid = true;
    // Off with the rubber line, on with the closing edge. The edge runs
    // the way the outline draws it, so that drawing the outline takes
    // every pixel of it off again.
    DrawInvertedLine(LastPoint(), point);
    DrawInvertedLine(LastPoint(), doc->points[0]);
    return true;
}

void CQuorlin3View::OnModeDefine() { GetDocument()->m_mode = RegionMode::define; }

void CQuorlin3View::OnModeTest() { GetDocument()->m_mode = RegionMode::test; }

void CQuorlin3View::OnNewRegion() {
    CQuorlin3Doc* doc = GetDocument();
    if (doc->m_regionValid) {
        DrawOutline();
        doc->m_regionValid = false;
    }
    doc->m_region = std::make_unique<CRgn>();
    doc->pointCount = 0;
    doc->m_mode = RegionMode::define;
}

void CQuorlin3View::OnUpdateNeedsRegion(CCmdUI* ui) { ui->Enable(GetDocument()->m_regionValid); }
