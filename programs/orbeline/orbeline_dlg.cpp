#include "orbeline_dlg.h"

#include <new>

#include "platform/core/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_dc.h"
#include "suite/dib/dib.h"

COrbelineDlg::COrbelineDlg(CWnd* parent) : CShellDialog(parent) {}

COrbelineDlg::~COrbelineDlg() {
    MemFree(m_hDib);
    delete m_pPalette;
}

bool COrbelineDlg::OnInitDialog() {
    CShellDialog::OnInitDialog();
    try {
        ReadPicture();
    } catch (const CFileException& e) {
        // Without its picture the program still opens, at its template size.
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
    return true;
}

void COrbelineDlg::ReadPicture() {
    CFile file(kPictureFileName, CFile::modeRead);
    m_hDib = LoadDibFromFile(file);
    if (!m_hDib) {
        MessageBox("Error reading DIB file.");
        return;
    }
    m_pPalette = new (std::nothrow) CPalette;
    if (!m_pPalette) {
        MemFree(m_hDib);
        m_hDib = nullptr;
        AfxMessageBox("Not enough memory for palette.");
        return;
    }
    if (!BuildDibPalette(m_hDib, m_pPalette)) AfxMessageBox("Error creating palette from DIB.");
    void* dib = MemLock(m_hDib);
    int w = DibPixelWidth(dib);
    int h = DibPixelHeight(dib);
    MemUnlock(m_hDib);
    SetWindowPos(nullptr, 0, 0, w, 2 * h, SWP_NOMOVE);
    CenterWindow();
}

void COrbelineDlg::OnPaint() {
    if (PaintIconIfMinimised()) return;
    CPaintDC dc(this);
    if (!m_hDib) return;
    void* dib = MemLock(m_hDib);
    CRect rect{0, 0, DibPixelWidth(dib), DibPixelHeight(dib)};
    MemUnlock(m_hDib);
    dc.SelectPalette(m_pPalette, false);
    dc.RealizePalette();
    if (!DrawDib(&dc, &rect, m_hDib, &rect, m_pPalette)) MessageBox("Error painting DIB");
}

void COrbelineDlg::OnLButtonDown(unsigned, CPoint) {
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    int h2 = (rect.bottom - rect.top) / 2;
    int width = rect.right - rect.left;
    dc.BitBlt(0, h2, width, h2, &dc, 0, 0, SRCCOPY);
}
