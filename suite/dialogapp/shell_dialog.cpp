/*
 * The shared dialog loads its icon on construction, hands it to the window at initialisation and
 * draws it by hand while minimised.
 */
#include "shell_dialog.h"

#include "platform/ui/metrics.h"
#include "platform/ui/window_dc.h"

CShellDialog::CShellDialog(CWnd* parent)
    : CDialog(kMainDialogTemplate, parent), m_hIcon(LoadIcon(kProgramIcon)) {}

bool CShellDialog::OnInitDialog() {
    bool result = CDialog::OnInitDialog();
    // The desktop shows the program's icon on the window and in its task list.
    SetIcon(m_hIcon);
    return result;
}

bool CShellDialog::PaintIconIfMinimised() {
    if (!IsIconic()) return false;
    // Made only once the window is known to be minimised: a paint context validates the update
    // region, which a false return must leave for the caller's own painting.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<unsigned long>(static_cast<CDC*>(&dc)), 0);
    int cx = GetSystemMetrics(SM_CXICON);
    int cy = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // The added 1 rounds an odd remainder up: a client width of 37 and a 32-pixel icon give (37 -
    // 32 + 1) / 2 = 3.
    int x = (rect.Width() - cx + 1) / 2;
    int y = (rect.Height() - cy + 1) / 2;
    DrawIcon(&dc, x, y, m_hIcon);
    return true;
}
