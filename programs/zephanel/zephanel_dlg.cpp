/*
 * Plays an animation out of one picture that holds all frames in a grid. LoadFrames reads the
 * picture once; after that m_row and m_col name the current frame, which OnPaint copies to the
 * window. A button starts the timer through Play, and each tick steps the position, asks for a
 * repaint and stops at the first or last frame.
 */
#include "zephanel_dlg.h"

#include "platform/core/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_dc.h"
#include "suite/dib/dib.h"
#include "suite/dib/picture_file.h"

CRect FrameSourceRect(int row, int col) {
    // Frame (1, 1) is 4, 5 to 130, 138 and frame (4, 4) is 424, 425 to 550, 558; each is 126 by
    // 133, the size drawn in the window, so nothing is stretched.
    return {kCellPitch * col - 136, kCellPitch * row - 135, kCellPitch * col - 10, kCellPitch * row - 2};
}

CZephanelDlg::CZephanelDlg(CWnd* parent) : CShellDialog(parent) {}

bool CZephanelDlg::OnInitDialog() {
    CShellDialog::OnInitDialog();
    CenterWindow();
    if (!LoadFrames()) return false;
    m_row = 1;
    m_col = 1;
    // Play starts at the first frame, where there is nothing to go back to.
    if (CWnd* reverse = GetDlgItem(kReverseButton)) reverse->EnableWindow(false);
    return true;
}

bool CZephanelDlg::LoadFrames() {
    const PictureLoadResult result =
        LoadPictureFile(kFramePictureFileName, CFile::modeRead | CFile::shareDenyWrite, m_hDib, m_pPalette);
    switch (result.outcome) {
        case PictureLoad::loaded:
            return true;
        case PictureLoad::paletteFailed:
            // Frames without a colour table draw in their own colours.
            m_pPalette.reset();
            return true;
        case PictureLoad::cannotOpen:
            AfxMessageBox(WithFileFailureReason("Could not open bitmap file.", result.error));
            return false;
        case PictureLoad::readFailed:
            AfxMessageBox(result.error.GetErrorMessage());
            return false;
        case PictureLoad::notAPicture:
            AfxMessageBox("Cannot load bitmap");
            return false;
        case PictureLoad::noPaletteMemory:
            // Fails without a message, unlike the cases above.
            return false;
    }
    return false;
}

void CZephanelDlg::OnPaint() {
    if (PaintIconIfMinimised()) return;
    // Made before the picture is tested: it marks the window as painted, and without it Windows
    // would keep asking for a repaint.
    CPaintDC dc(this);
    if (!m_hDib) return;
    CRect client;
    GetClientRect(&client);
    // A client area 300 wide puts the frame at 87 to 213.
    m_frameRect.left = (client.right - kFrameWidth) / 2;
    m_frameRect.right = m_frameRect.left + kFrameWidth;
    m_frameRect.top = client.bottom / 20;
    m_frameRect.bottom = m_frameRect.top + kFrameHeight;
    CRect source = FrameSourceRect(m_row, m_col);
    dc.SelectPalette(m_pPalette.get(), false);
    dc.RealizePalette();
    DrawDib(&dc, &m_frameRect, m_hDib.get(), &source, m_pPalette.get());
}

bool CZephanelDlg::OnCommand(unsigned id) {
    if (id == kForwardButton || id == kReverseButton) {
        Play(id == kForwardButton);
        return true;
    }
    return CShellDialog::OnCommand(id);
}

// The button of the direction now playing goes grey: play cannot run past
// either end.
void CZephanelDlg::Play(bool forward) {
    // Setting a timer id that is already running replaces that timer, so a change of direction in
    // mid-play carries on from the current frame.
    SetTimer(kFrameTimer, kFramePeriodMs);
    m_forward = forward;
    CWnd* forwardButton = GetDlgItem(kForwardButton);
    CWnd* reverseButton = GetDlgItem(kReverseButton);
    if (forward) {
        if (reverseButton) reverseButton->EnableWindow(true);
        if (forwardButton) forwardButton->EnableWindow(false);
    } else {
        if (reverseButton) reverseButton->EnableWindow(false);
        if (forwardButton) forwardButton->EnableWindow(true);
    }
}

void CZephanelDlg::OnTimer(unsigned) {
    if (m_forward) {
        // Steps along a row and then to the next: forward, (2, 4) is followed by (3, 1), and
        // backward the same two are swapped.
        if (m_col < kGridSize) {
            ++m_col;
        } else {
            m_col = 1;
            ++m_row;
        }
    } else {
        if (m_col > 1) {
            --m_col;
        } else {
            m_col = kGridSize;
            --m_row;
        }
    }
    // The background is not erased, since the next frame covers the same rectangle completely.
    InvalidateRect(&m_frameRect, false);
    // Tested after the step, so the end frame is still shown. From (1, 1) that takes 15 ticks, and
    // the greyed button then prevents a step outside the grid.
    bool atEnd = m_forward ? (m_row == kGridSize && m_col == kGridSize) : (m_row == 1 && m_col == 1);
    if (atEnd) KillTimer(kFrameTimer);
}
