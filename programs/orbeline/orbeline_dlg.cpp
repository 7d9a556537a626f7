/*
 * Loads a bitmap when the dialog opens, sizes the window to twice the picture's height and paints
 * the picture at the top. ReadPicture fills the block, palette and size that OnPaint uses later. A
 * click copies pixels already on the screen and does not go back to the stored picture.
 */
#include "orbeline_dlg.h"

#include "platform/core/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_dc.h"
#include "suite/dialogapp/picture_load_messages.h"
#include "suite/dib/dib.h"

COrbelineDlg::COrbelineDlg(CWnd* parent) : CShellDialog(parent) {}

bool COrbelineDlg::OnInitDialog() {
    CShellDialog::OnInitDialog();
    // Without its picture the program still opens, at its template size.
    if (ReadPicture()) {
        SetWindowPos(nullptr, 0, 0, m_width, 2 * m_height, SWP_NOMOVE);
        CenterWindow();
    }
    return true;
}

bool COrbelineDlg::ReadPicture() {
    const PictureLoadResult result = LoadPictureFile(kPictureFileName, CFile::modeRead, m_hDib, m_pPalette);
    m_width = result.width;
    m_height = result.height;
    return ReportPictureLoad(*this, result);
}

void COrbelineDlg::OnPaint() {
    if (PaintIconIfMinimised()) return;
    CPaintDC dc(this);
    if (!m_hDib) return;
    CRect rect{0, 0, m_width, m_height};
    // The palette is selected and realized before the drawing, so that the picture's colours can
    // be mapped to the device's.
    dc.SelectPalette(m_pPalette.get(), false);
    dc.RealizePalette();
    if (!DrawDib(&dc, &rect, m_hDib.get(), &rect, m_pPalette.get())) MessageBox("Error painting DIB");
}

void COrbelineDlg::OnLButtonDown(unsigned, CPoint) {
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // A client height of 101 gives h2 = 50: rows 0 to 49 are copied to rows 50 to 99.
    int h2 = (rect.bottom - rect.top) / 2;
    int width = rect.right - rect.left;
    dc.BitBlt(0, h2, width, h2, &dc, 0, 0, SRCCOPY);
}
