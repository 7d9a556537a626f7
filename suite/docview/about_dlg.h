#pragma once
// The About box, dialog 100: the program's icon, name and version.
#include "platform/ui/dialog.h"

constexpr unsigned kAboutDialog = 100;

class CAboutDlg : public CDialog {
   public:
    CAboutDlg() : CDialog(kAboutDialog) {}
};
