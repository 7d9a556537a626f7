#pragma once
// The picture copier: "orbeline.bmp" through its own palette in the top
// half; a click copies the upper half of the window onto the lower half.
#include <memory>

#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"
#include "suite/dialogapp/shell_dialog.h"

inline constexpr const char* kPictureFileName = "orbeline.bmp";

class COrbelineDlg : public CShellDialog {
   public:
    explicit COrbelineDlg(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;

    std::unique_ptr<CPalette> m_pPalette;
    OwnedBlock m_hDib;

   private:
    // False when there is no picture to show.
    bool ReadPicture();
    int m_width = 0;
    int m_height = 0;
};
