/*
 * Lets the user enter, test, save and reload polygon hotspots over a picture. Menu commands arrive
 * through kCommands and change the document's mode, current record and flags; the shared polygon
 * entry reads the same state through EntryState and EntryMode. Since lines invert the screen, each
 * command that changes the polygon or mode has to keep what is shown in step with the document.
 * The update handlers grey out commands whose preconditions do not hold.
 */
#include "quorlin4_view.h"

#include "quorlin4_app.h"
#include "suite/linkdialogs/link_dialogs.h"

using namespace polygon_hotspots;

namespace {
// Define has no update handler, so nothing in this table greys it out.
const CommandEntry<CQuorlin4View> kCommands[] = {
    {ID_MODE_DEFINE, &CQuorlin4View::OnModeDefine, nullptr},
    {ID_MODE_TEST, &CQuorlin4View::OnModeTest, &CQuorlin4View::OnUpdateModeTest},
    {ID_FILE_NEWHOTSPOT, &CQuorlin4View::OnNewHotspot, &CQuorlin4View::OnUpdateNewHotspot},
    {ID_FILE_SAVEHOTSPOT, &CQuorlin4View::OnSaveHotspot, &CQuorlin4View::OnUpdateSaveHotspot},
    {ID_EDIT_HOTSPOTS, &CQuorlin4View::OnEditHotspots, &CQuorlin4View::OnUpdateEditHotspots},
};
}  // namespace

CQuorlin4View::CQuorlin4View()
    : CPolygonEntryViewOf(
          {.texts = {.slotsFull = "Maximum number of points reached - polygon has been completed."},
           .recaptureAfterRefusal = true}) {}

PolygonEntryState CQuorlin4View::EntryState() {
    CQuorlin4Doc* doc = GetDocument();
    // The base works on the document's own region through this. It starts out null, so
    // m_regionValid and not the pointer tells whether there is a usable one.
    return {doc->m_current.points, doc->m_current.pointCount, doc->m_defining, doc->m_regionValid,
            doc->m_region};
}

// Without a picture there is nothing to enter points over.
PolygonEntryMode CQuorlin4View::EntryMode() {
    const CQuorlin4Doc* doc = GetDocument();
    if (!doc->m_pictureLoaded) return PolygonEntryMode::off;
    switch (doc->m_mode) {
        case HotspotMode::define:
            return PolygonEntryMode::define;
        case HotspotMode::test:
            return PolygonEntryMode::test;
        case HotspotMode::none:
            break;
    }
    return PolygonEntryMode::off;
}

bool CQuorlin4View::OnCmdMsg(unsigned id, CCmdUI* ui) { return DispatchCommand(this, kCommands, id, ui); }

void CQuorlin4View::OnPaint() {
    // Has to come before the base paint, which leads to OnDraw, where the repaint is ended.
    BeginFigureRepaint();
    CPictureView::OnPaint();
}

void CQuorlin4View::OnDraw(CDC* dc) {
    // Ended only when a picture was drawn, because the lines invert the pixels beneath them and
    // need the picture there first.
    if (DrawPicture(dc)) EndFigureRepaint();
}

// The screen, not a guess from the mode, says whether the outline is shown:
// a full repaint in Test mode shows it too.
void CQuorlin4View::OnModeDefine() {
    CQuorlin4Doc* doc = GetDocument();
    // Drawing is skipped when the lines are already visible, as a second pass would erase them.
    if (doc->m_mode == HotspotMode::test && !ShowsLines()) DrawFigure();
    doc->m_mode = HotspotMode::define;
}

void CQuorlin4View::OnModeTest() {
    CQuorlin4Doc* doc = GetDocument();
    // The polygon is hidden for testing, so clicks are tried without seeing its edges. Coming from
    // another mode, the screen is left as it is.
    if (doc->m_mode == HotspotMode::define) EraseShownLines();
    doc->m_mode = HotspotMode::test;
}

void CQuorlin4View::OnUpdateModeTest(CCmdUI* ui) { ui->Enable(GetDocument()->m_regionValid); }

void CQuorlin4View::OnNewHotspot() {
    CQuorlin4Doc* doc = GetDocument();
    doc->m_defining = false;
    doc->m_mode = HotspotMode::define;
    doc->m_regionValid = false;
    doc->ResetCurrentHotspot();
    // A new polygon must not overwrite the record loaded before.
    doc->m_editRecord.reset();
    // The old lines go by repainting the whole client area, not by drawing them a second time.
    InvalidateRect(nullptr, false);
}

void CQuorlin4View::OnUpdateNewHotspot(CCmdUI* ui) {
    // Greyed out while a polygon is still being entered, so a half-made one is not dropped from
    // the menu.
    ui->Enable(GetDocument()->m_pictureLoaded && !GetDocument()->m_defining);
}

void CQuorlin4View::OnSaveHotspot() {
    CQuorlin4Doc* doc = GetDocument();
    CLinkTextDlg dlg(kQuorlin4LinkDialogs.text);
    dlg.m_linkText = doc->m_current.LinkText();
    if (dlg.DoModal() != IDOK) return;
    // Set before the save, so after a failure the dialog opens again with the text just typed.
    doc->m_current.SetLinkText(dlg.m_linkText);
    // A failed save keeps the hotspot, and its outline with it.
    if (!doc->SaveCurrentHotspot()) return;
    EraseShownLines();
}

void CQuorlin4View::OnUpdateSaveHotspot(CCmdUI* ui) {
    // Needs both a closed polygon and an open link file to write to.
    ui->Enable(GetDocument()->m_regionValid && GetDocument()->HasLinkFile());
}

void CQuorlin4View::OnEditHotspots() {
    CQuorlin4Doc* doc = GetDocument();
    CLinkListDlg dlg(kQuorlin4LinkDialogs.list);
    const int result = dlg.DoModal();
    if (result == IDCANCEL) return;
    // Leaving by any result but OK or Cancel ends here too. With 3 listed records, selections 0 to
    // 2 pass, while -1 and 3 get the message.
    if (result != IDOK || dlg.m_selection < 0 ||
        static_cast<std::size_t>(dlg.m_selection) >= doc->m_listRecords.size()) {
        MessageBox("Nothing Selected");
        return;
    }
    // A list row is not a record number: if m_listRecords holds {2, 5}, row 1 stands for record 5.
    const std::uint32_t k = doc->m_listRecords[dlg.m_selection];
    std::optional<PolygonHotspotRecord> record = doc->ReadRecord(k);
    if (!record) return;
    // A damaged record would fill more slots than there are; it stays unloaded.
    if (!record->HasUsablePointCount()) {
        MessageBox("Could not create region.");
        return;
    }
    // The document changes only from here on; the exits above leave the polygon before it
    // untouched. Remembering k makes the next save overwrite this record instead of adding one.
    doc->m_editRecord = k;
    doc->m_current = *record;
    doc->m_defining = false;
    // What was shown belongs to the polygon before; the loaded one replaces it.
    EraseShownLines();
    DrawOutline();
    if (!BuildRegion()) {
        MessageBox("Could not create region.");
        // The polygon stays loaded, but with this flag off Save and Test remain greyed out.
        doc->m_regionValid = false;
        return;
    }
    doc->m_regionValid = true;
    doc->m_mode = HotspotMode::define;
}

void CQuorlin4View::OnUpdateEditHotspots(CCmdUI* ui) { ui->Enable(GetDocument()->HasLinkFile()); }
