#pragma once
// What the four dialog programs share: their one dialog on template 102,
// its icon, and the icon's drawing while the dialog is minimised.
#include "platform/ui/dialog.h"
#include "platform/ui/icon.h"

constexpr unsigned kMainDialogTemplate = 102;
constexpr int kProgramIcon = 128;

class CShellDialog : public CDialog {
   public:
    explicit CShellDialog(CWnd* parent = nullptr);

    const IconResource* OnQueryDragIcon() override { return m_hIcon; }
    bool OnInitDialog() override;

    HICON m_hIcon;

   protected:
    // The minimised branch of painting: true when it painted.
    bool PaintIconIfMinimised();
};
