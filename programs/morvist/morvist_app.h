#pragma once
#include "morvist_dlg.h"
#include "suite/dialogapp/dialog_app.h"

class CMorvistApp : public CDialogApp<CMorvistDlg> {};

// Template 102, icon 128, bitmap 131, version and strings.
void RegisterMorvistResources();
