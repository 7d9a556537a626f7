#pragma once
// Frame animation: sixteen frames cut from "ZEPHANEL.BMP", played forwards
// or backwards on a 50 ms timer, stopping at either end.
#include <memory>

#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"
#include "suite/dialogapp/shell_dialog.h"

inline constexpr const char* kFramePictureFileName = "ZEPHANEL.BMP";
constexpr int kCellPitch = 140;
constexpr int kFrameWidth = 126;
constexpr int kFrameHeight = 133;
constexpr int kGridSize = 4;
constexpr unsigned kForwardButton = 1000;
constexpr unsigned kReverseButton = 1001;
constexpr unsigned kFrameTimer = 1;
constexpr unsigned kFramePeriodMs = 50;

// Frame (row, col), both 1 to 4, in picture pixels counted from the top row.
CRect FrameSourceRect(int row, int col);

class CZephanelDlg : public CShellDialog {
   public:
    explicit CZephanelDlg(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void OnPaint() override;
    bool OnCommand(unsigned id) override;
    void OnTimer(unsigned id) override;

    std::unique_ptr<CPalette> m_pPalette;
    OwnedBlock m_hDib;
    CRect m_frameRect{};
    int m_row = 1;
    int m_col = 1;
    bool m_forward = true;

   private:
    bool LoadFrames();
    void Play(bool forward);
};
