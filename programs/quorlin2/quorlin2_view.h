#pragma once
// The view of the rectangle hotspot editor: the picture, one rectangle
// dragged over it with the left button (Define mode) and tried with clicks
// (Test mode). Outlines invert the screen, so drawing one twice erases it.
#include <optional>
#include <string>

#include "quorlin2_doc.h"
#include "suite/picture/picture_view.h"

constexpr unsigned ID_EDIT_HOTSPOTS = 32771;
constexpr unsigned ID_MODE_DEFINE = 32772;
constexpr unsigned ID_MODE_TEST = 32773;
constexpr unsigned ID_FILE_SAVEHOTSPOT = 32774;

class CQuorlin2View : public CPictureView {
   public:
    CQuorlin2Doc* GetDocument() const { return dynamic_cast<CQuorlin2Doc*>(CView::GetDocument()); }

    void OnPaint() override;
    void OnDraw(CDC* dc) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    void OnModeDefine();
    void OnUpdateModeDefine(CCmdUI* ui);
    void OnModeTest();
    void OnUpdateModeTest(CCmdUI* ui);
    void OnFileSaveHotspot();
    void OnUpdateFileSaveHotspot(CCmdUI* ui);
    void OnEditHotspots();
    void OnUpdateEditHotspots(CCmdUI* ui);

    // Inverts the outline on the client area at once: takes off the one on
    // the screen, or draws the current rectangle's when none is there.
    void InvertHotspotRect();
    void SetStatusText(const std::string& text);

    bool m_dragging = false;

   private:
    // Draws the current rectangle's outline unless it is on the screen.
    void DrawOutline();
    // Takes the outline off the screen if one is there.
    void RemoveOutline();

    // The rectangle whose outline is on the screen now. The view keeps what
    // it drew, not what the document holds, so that an outline is taken off
    // where it was drawn even after the document's rectangle changed.
    std::optional<CRect> m_shownOutline;
};
