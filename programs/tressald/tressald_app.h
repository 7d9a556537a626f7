#pragma once
#include "suite/dialogapp/dialog_app.h"
#include "tressald_dlg.h"

class CTressaldApp : public CDialogApp<CTressaldDlg> {};

// Template 102, icon 128, version and strings.
void RegisterTressaldResources();
