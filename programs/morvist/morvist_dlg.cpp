/*
 * Shows a start picture and turns it into a second one by masked blits. OnInitDialog builds the
 * off-screen DCs and settles in m_canDissolve whether input may advance the step. Keys and timer
 * ticks then raise m_dissolveStep and invalidate the window, and OnPaint draws that step over the
 * pixels already there. Without the second picture the step stays 0.
 */
#include "morvist_dlg.h"

#include "platform/core/file.h"
#include "platform/gdi/bitmap_resource.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_dc.h"
#include "suite/dialogapp/picture_load_messages.h"
#include "suite/dib/dib.h"

CMorvistDlg::CMorvistDlg(CWnd* parent) : CShellDialog(parent), m_pixelList(BuiltInPixelList()) {}

// The DCs go first: their bitmaps are declared later in the class, so the default member order
// would destroy those while still selected.
CMorvistDlg::~CMorvistDlg() {
    m_pTargetDC.reset();
    m_pStartDC.reset();
    m_pWindowDC.reset();
}

bool CMorvistDlg::OnInitDialog() {
    CShellDialog::OnInitDialog();
    m_canDissolve = PrepareNewPicture();
    // Either branch leaves m_pWindowDC set, since PrepareStartPicture builds its DC from it.
    if (m_canDissolve) {
        PrepareTarget();
    } else if (!m_pWindowDC) {
        m_pWindowDC = std::make_unique<CClientDC>(this);
    }
    // The first picture shows even when there is nothing to dissolve into.
    PrepareStartPicture();
    if (m_canDissolve) ReadPixelList();
    m_dissolveStep = 0;
    return true;
}

bool CMorvistDlg::PrepareNewPicture() {
    return ReportPictureLoad(*this,
                             LoadPictureFile(kNewPictureFileName, CFile::modeRead, m_hDib, m_pPalette));
}

void CMorvistDlg::PrepareTarget() {
    void* dib = MemLock(m_hDib.get());
    int w = DibPixelWidth(dib);
    int h = DibPixelHeight(dib);
    // Sized before centring, because the centred position depends on the size; SWP_NOMOVE makes
    // the 0, 0 be ignored.
    SetWindowPos(nullptr, 0, 0, w, h, SWP_NOMOVE);
    CenterWindow();
    m_pWindowDC = std::make_unique<CClientDC>(this);
    m_pTargetDC = std::make_unique<CDC>();
    m_pTargetDC->CreateCompatibleDC(m_pWindowDC.get());
    CRect r{0, 0, w, h};
    MemUnlock(m_hDib.get());
    m_pTargetDC->SelectPalette(m_pPalette.get(), false);
    m_pTargetDC->RealizePalette();
    m_targetBitmap = std::make_unique<CBitmap>();
    if (!m_targetBitmap->CreateBitmap(w, h, 1, 8, nullptr))
        MessageBox("Error creating bitmap.");
    else
        m_pTargetDC->SelectObject(m_targetBitmap.get());
    if (!DrawDib(m_pTargetDC.get(), &r, m_hDib.get(), &r, m_pPalette.get())) MessageBox("Error painting DIB");
}

void CMorvistDlg::PrepareStartPicture() {
    m_pStartDC = std::make_unique<CDC>();
    m_pStartDC->CreateCompatibleDC(m_pWindowDC.get());
    m_startBitmap = std::make_unique<CBitmap>();
    if (LoadBitmapResource(kStartBitmap, m_startBitmap.get())) m_pStartDC->SelectObject(m_startBitmap.get());
}

void CMorvistDlg::ReadPixelList() {
    CFileException error;
    if (!ReadPixelListFile(kPixelListFileName, &m_pixelList, &error))
        MessageBox(WithFileFailureReason("Error opening PIXELLST.TXT", error));
}

void CMorvistDlg::OnPaint() {
    if (PaintIconIfMinimised()) return;
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintStep(dc, client);
}

void CMorvistDlg::PaintStep(CDC& dc, const CRect& client) {
    int cw = client.Width();
    int ch = client.Height();
    if (m_dissolveStep == 0) {
        if (!m_pStartDC) return;
        // Centres the picture: a client 400 wide gives x = 40, one narrower than 320 a negative x
        // that crops both sides.
        if (!dc.BitBlt((cw - kStartWidth) / 2, (ch - kStartHeight) / 2, kStartWidth, kStartHeight,
                       m_pStartDC.get(), 0, 0, SRCCOPY))
            MessageBox("Error displaying bitmap.");
        return;
    }
    std::unique_ptr<CBrush> brush = MakeDissolveBrush(m_dissolveStep);
    CBrush* kept = brush ? dc.SelectObject(brush.get()) : nullptr;
    dc.SelectPalette(m_pPalette.get(), false);
    dc.RealizePalette();
    if (!dc.BitBlt(0, 0, cw, ch, m_pTargetDC.get(), 0, 0, kMaskedCopy)) MessageBox("Error blitting bitmap");
    if (kept) dc.SelectObject(kept);
}

std::unique_ptr<CBrush> CMorvistDlg::MakeDissolveBrush(int step) {
    auto brush = std::make_unique<CBrush>();
    // The last step uses solid black, whose zero bits take every pixel from the target, so zeros
    // or duplicates in the list leave no old pixels behind.
    if (step >= kLastStep) {
        brush->CreateSolidBrush(RGB(0, 0, 0));
        return brush;
    }
    // Step 3 clears the bits named by the first 24 list entries; cleared bits show the target, set
    // ones keep the screen.
    DissolveMask mask = BuildDissolveMask(m_pixelList, step);
    CBitmap pattern;
    if (!pattern.CreateBitmap(8, 8, 1, 1, mask.data())) {
        MessageBox("Error creating bitmap");
        return nullptr;
    }
    if (!brush->CreatePatternBrush(&pattern)) {
        MessageBox("Could not create brush.");
        return nullptr;
    }
    return brush;
}

void CMorvistDlg::Advance() {
    ++m_dissolveStep;
    // No erase: the blit reads back the screen where the mask is set, so those pixels must survive
    // until the paint.
    InvalidateRect(nullptr, false);
}

void CMorvistDlg::OnKeyDown(unsigned, unsigned, unsigned) {
    if (m_canDissolve && m_dissolveStep < kLastStep) Advance();
}

void CMorvistDlg::OnLButtonDown(unsigned, CPoint) {
    if (m_canDissolve) SetTimer(kDissolveTimer, kDissolvePeriodMs);
}

void CMorvistDlg::OnTimer(unsigned) {
    // From step 0, eight ticks reach step 8 and the ninth stops the timer; key presses in between
    // shorten that.
    if (m_dissolveStep < kLastStep)
        Advance();
    else
        KillTimer(kDissolveTimer);
}
