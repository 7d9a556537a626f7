#pragma once
#include "suite/dialogapp/dialog_app.h"
#include "zephanel_dlg.h"

class CZephanelApp : public CDialogApp<CZephanelDlg> {};

// Template 102 with its two buttons, icon 128, version and strings.
void RegisterZephanelResources();
