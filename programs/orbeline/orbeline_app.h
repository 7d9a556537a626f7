#pragma once
#include "orbeline_dlg.h"
#include "suite/dialogapp/dialog_app.h"

class COrbelineApp : public CDialogApp<COrbelineDlg> {};

// Template 102, icon 128, bitmap 135, version and strings.
void RegisterOrbelineResources();
