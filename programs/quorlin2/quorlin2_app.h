#pragma once
#include "quorlin2_doc.h"
#include "quorlin2_view.h"
#include "suite/docview/doc_view_app.h"

class CQuorlin2App : public CDocViewAppOf<CQuorlin2Doc, CQuorlin2View, true> {};

// Menu, accelerators and strings 128, dialogs 100, 130 and 131, icon 128.
void RegisterQuorlin2Resources();
