#pragma once
// The picture copier: "orbeline.bmp" through its own palette in the top
// half; a click copies the upper half of the window onto the lower half.
#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"
#include "suite/dialogapp/shell_dialog.h"

inline constexpr const char* kPictureFileName = "orbeline.bmp";

class COrbelineDlg : public CShellDialog {
   public:
    explicit COrbelineDlg(CWnd* parent = nullptr);
    ~COrbelineDlg() override;

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;

    CPalette* m_pPalette = nullptr;
    DibHandle m_hDib = nullptr;

   private:
    void ReadPicture();
};
