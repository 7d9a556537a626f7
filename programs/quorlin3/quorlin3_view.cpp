/*
 * Connects the shared polygon entry to this program's document and menu. Commands pass through
 * kCommands to handlers that change the document's mode or start a new region, while the base asks
 * EntryState and EntryMode for what it works on. The view keeps no polygon of its own.
 */
#include "quorlin3_view.h"

namespace {
const CommandEntry<CQuorlin3View> kCommands[] = {
    {ID_MODE_DEFINE, &CQuorlin3View::OnModeDefine, nullptr},
    {ID_MODE_TEST, &CQuorlin3View::OnModeTest, &CQuorlin3View::OnUpdateNeedsRegion},
    {ID_FILE_NEWREGION, &CQuorlin3View::OnNewRegion, &CQuorlin3View::OnUpdateNeedsRegion},
};
}  // namespace

CQuorlin3View::CQuorlin3View()
    : CPolygonEntryViewOf({.texts = {.slotsFull = "Maximum points reached - polygon completed."},
                           .recaptureAfterRefusal = false}) {}

bool CQuorlin3View::OnCmdMsg(unsigned id, CCmdUI* ui) { return DispatchCommand(this, kCommands, id, ui); }

void CQuorlin3View::OnDraw(CDC* dc) { DrawOutline(dc); }

PolygonEntryState CQuorlin3View::EntryState() {
    CQuorlin3Doc* doc = GetDocument();
    // The region is a unique_ptr and cannot be copied, so the state refers to the document's own.
    return {doc->points, doc->pointCount, doc->m_defining, doc->m_regionValid, doc->m_region};
}

PolygonEntryMode CQuorlin3View::EntryMode() {
    return GetDocument()->m_mode == RegionMode::test ? PolygonEntryMode::test : PolygonEntryMode::define;
}

void CQuorlin3View::OnModeDefine() { GetDocument()->m_mode = RegionMode::define; }

void CQuorlin3View::OnModeTest() { GetDocument()->m_mode = RegionMode::test; }

void CQuorlin3View::OnNewRegion() {
    CQuorlin3Doc* doc = GetDocument();
    if (doc->m_regionValid) {
        // Drawing the shown outline again erases it, so this comes before the points are dropped.
        DrawOutline();
        doc->m_regionValid = false;
    }
    doc->m_region = std::make_unique<CRgn>();
    doc->pointCount = 0;
    doc->m_mode = RegionMode::define;
}

void CQuorlin3View::OnUpdateNeedsRegion(CCmdUI* ui) { ui->Enable(GetDocument()->m_regionValid); }
