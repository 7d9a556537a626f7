#pragma once
// The dissolve: the first picture gives way to "hibisc2.bmp" in eight steps,
// cell by cell in the order of the pixel list, by key or by a 100 ms timer.
#include <memory>

#include "pixel_list.h"
#include "platform/core/memory_block.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "suite/dialogapp/shell_dialog.h"

inline constexpr const char* kNewPictureFileName = "hibisc2.bmp";
constexpr int kStartBitmap = 131;
constexpr int kStartWidth = 320;
constexpr int kStartHeight = 240;
constexpr int kLastStep = 8;
constexpr unsigned kDissolveTimer = 1;
constexpr unsigned kDissolvePeriodMs = 100;
// (pattern AND screen) OR (NOT pattern AND target)
constexpr std::uint32_t kMaskedCopy = 0x00AC0744;

class CMorvistDlg : public CShellDialog {
   public:
    explicit CMorvistDlg(CWnd* parent = nullptr);
    ~CMorvistDlg() override;

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnKeyDown(unsigned nChar, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnTimer(unsigned id) override;

    void ReadPixelList();
    // A new brush for the step, or null (after saying why).
    std::unique_ptr<CBrush> MakeDissolveBrush(int step);

    OwnedBlock m_hDib;
    std::unique_ptr<CPalette> m_pPalette;
    std::unique_ptr<CDC> m_pWindowDC;
    std::unique_ptr<CDC> m_pTargetDC;
    std::unique_ptr<CDC> m_pStartDC;
    PixelList m_pixelList;
    int m_dissolveStep = 0;

   private:
    // False when there is no new picture to dissolve into.
    bool PrepareNewPicture();
    void PrepareTarget();
    void PrepareStartPicture();
    void PaintStep(CDC& dc, const CRect& client);
    void Advance();

    std::unique_ptr<CBitmap> m_targetBitmap;
    std::unique_ptr<CBitmap> m_startBitmap;
    bool m_canDissolve = false;
};
