#pragma once
#include "pavek2_doc.h"
#include "pavek2_view.h"
#include "suite/docview/doc_view_app.h"

class CPavek2App : public CDocViewAppOf<CPavek2Doc, CPavek2View, false> {};

// Menu, accelerators and strings 128, the About box 100, icon 128.
void RegisterPavek2Resources();
