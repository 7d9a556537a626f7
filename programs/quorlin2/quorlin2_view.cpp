#include "quorlin2_view.h"

#include "platform/gdi/dc.h"
#include "platform/ui/app.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/window_dc.h"
#include "quorlin2_app.h"
#include "rect_outline.h"
#include "suite/linkdialogs/link_dialogs.h"

namespace {
const CommandEntry<CQuorlin2View> kCommands[] = {
    {ID_MODE_DEFINE, &CQuorlin2View::OnModeDefine, &CQuorlin2View::OnUpdateModeDefine},
    {ID_MODE_TEST, &CQuorlin2View::OnModeTest, &CQuorlin2View::OnUpdateModeTest},
    {ID_FILE_SAVEHOTSPOT, &CQuorlin2View::OnFileSaveHotspot, &CQuorlin2View::OnUpdateFileSaveHotspot},
    {ID_EDIT_HOTSPOTS, &CQuorlin2View::OnEditHotspots, &CQuorlin2View::OnUpdateEditHotspots},
};
}  // namespace

bool CQuorlin2View::OnCmdMsg(unsigned id, CCmdUI* ui) { return DispatchCommand(this, kCommands, id, ui); }

// A repaint may cover any part of the outline, or none of it, and erase or
// not, so it starts with the whole outline off the screen and puts it back
// whole if it belongs there.
void CQuorlin2View::OnPaint() {
    RemoveOutline();
    CPictureView::OnPaint();
}

void CQuorlin2View::OnDraw(CDC* dc) {
    CQuorlin2Doc* doc = GetDocument();
    if (!doc || !DrawPicture(dc)) return;
    SetStatusText(doc->m_mode == HotspotMode::test ? "Testing" : "Defining");
    if (doc->m_mode == HotspotMode::define && doc->m_hotspotDefined) DrawOutline();
}

void CQuorlin2View::InvertHotspotRect() {
    if (m_shownOutline)
        RemoveOutline();
    else
        DrawOutline();
}

void CQuorlin2View::DrawOutline() {
    CQuorlin2Doc* doc = GetDocument();
    if (!doc) return;
    const CRect r = doc->GetHotspotRect();
    if (m_shownOutline == r) return;
    RemoveOutline();
    // A rectangle without area has no outline to draw.
    if (r.NormalizeRect().IsRectEmpty()) return;
    CClientDC client(this);
    InvertRectOutline(&client, r);
    m_shownOutline = r;
}

void CQuorlin2View::RemoveOutline() {
    if (!m_shownOutline) return;
    CClientDC client(this);
    InvertRectOutline(&client, *m_shownOutline);
    m_shownOutline.reset();
}

void CQuorlin2View::SetStatusText(const std::string& text) {
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    if (auto* bar = main ? dynamic_cast<CStatusBar*>(main->GetDlgItem(AFX_IDW_STATUS_BAR)) : nullptr)
        bar->SetPaneText(0, text, true);
}

void CQuorlin2View::OnLButtonDown(unsigned, CPoint point) {
    CQuorlin2Doc* doc = GetDocument();
    if (!doc) return;
    if (doc->m_mode == HotspotMode::test) {
        bool hit = doc->GetHotspotRect().PtInRect(point);
        MessageBox(hit ? "A Hit!" : "A Miss.");
        return;
    }
    RemoveOutline();
    doc->SetHotspotRect({point.x, point.y, point.x, point.y});
    m_dragging = true;
    SetCapture();
}

void CQuorlin2View::OnMouseMove(unsigned, CPoint point) {
    CQuorlin2Doc* doc = GetDocument();
    if (!doc || !m_dragging) return;
    RemoveOutline();
    CRect r = doc->GetHotspotRect();
    r.right = point.x;
    r.bottom = point.y;
    doc->SetHotspotRect(r);
    DrawOutline();
}

void CQuorlin2View::OnLButtonUp(unsigned, CPoint) {
    CQuorlin2Doc* doc = GetDocument();
    if (!doc || !m_dragging) return;
    m_dragging = false;
    ReleaseCapture();
    CRect r = doc->GetHotspotRect();
    if (r.left != r.right && r.top != r.bottom) doc->m_hotspotDefined = true;
}

void CQuorlin2View::OnModeDefine() {
    CQuorlin2Doc* doc = GetDocument();
    // The screen is not repainted here, so the old outline goes first.
    RemoveOutline();
    doc->m_mode = HotspotMode::define;
    doc->SetHotspotRect({0, 0, 0, 0});
    SetStatusText("Defining");
}

void CQuorlin2View::OnUpdateModeDefine(CCmdUI* ui) { ui->Enable(GetDocument()->HasPicture()); }

void CQuorlin2View::OnModeTest() {
    CQuorlin2Doc* doc = GetDocument();
    doc->m_mode = HotspotMode::test;
    // The repaint in Test mode leaves the outline out; a rectangle dragged
    // up or left covers its area the other way round.
    CRect area = doc->GetHotspotRect().NormalizeRect();
    InvalidateRect(&area, false);
    SetStatusText("Testing");
}

void CQuorlin2View::OnUpdateModeTest(CCmdUI* ui) { ui->Enable(GetDocument()->m_hotspotDefined); }

void CQuorlin2View::OnFileSaveHotspot() {
    CQuorlin2Doc* doc = GetDocument();
    CLinkTextDlg dlg(kQuorlin2LinkDialogs.text);
    dlg.m_linkText = doc->GetLinkText();
    if (dlg.DoModal() != IDOK) return;
    RemoveOutline();
    doc->SetLinkText(dlg.m_linkText);
    doc->SetPictureName(doc->GetTitle());
    if (!doc->SaveRecord()) {
        // The hotspot stays current, so its outline comes back in Define mode.
        if (doc->m_mode == HotspotMode::define) DrawOutline();
    }
}

void CQuorlin2View::OnUpdateFileSaveHotspot(CCmdUI* ui) {
    ui->Enable(GetDocument()->m_hotspotDefined && GetDocument()->HasLinkFile());
}

void CQuorlin2View::OnEditHotspots() {
    CQuorlin2Doc* doc = GetDocument();
    CLinkListDlg dlg(kQuorlin2LinkDialogs.list);
    int result = dlg.DoModal();
    if (result != IDOK || dlg.m_selection < 0 ||
        static_cast<std::size_t>(dlg.m_selection) >= doc->m_listRecords.size()) {
        MessageBox("Nothing Selected");
        return;
    }
    // The repaint of what the dialog uncovered leaves the outline out in
    // Test mode; run it first, so that it cannot take the new outline away.
    UpdateWindow();
    RemoveOutline();
    doc->LoadRecord(doc->m_listRecords[dlg.m_selection]);
    SetStatusText("Editing");
    DrawOutline();
}

void CQuorlin2View::OnUpdateEditHotspots(CCmdUI* ui) {
    ui->Enable(GetDocument()->m_hasRecords && GetDocument()->HasLinkFile());
}
