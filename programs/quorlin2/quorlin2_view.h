#pragma once
// The view of the rectangle hotspot editor: the picture, one rectangle
// dragged over it with the left button (Define mode) and tried with clicks
// (Test mode). Outlines invert the screen, so drawing one twice erases it.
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

    // Inverts the outline of the current rectangle, on `dc` or, without one,
    // on the client area at once.
    void InvertHotspotRect(CDC* dc = nullptr);
    void SetStatusText(const std::string& text);

    bool m_bDragging = false;
    // Whether the outline of the current rectangle is on the screen now.
    bool m_bOutlineShown = false;

   private:
    // Takes the outline off the screen if it is there.
    void RemoveOutline();
};
