#pragma once
#include "quorlin2_doc.h"
#include "quorlin2_view.h"
#include "suite/docview/doc_view_app.h"
#include "suite/linkdialogs/link_dialogs.h"

class CQuorlin2App : public CDocViewAppOf<CQuorlin2Doc, CQuorlin2View, true> {};

// Menu, accelerators and strings 128, dialogs 100, 130 and 131, icon 128.
void RegisterQuorlin2Resources();

// The link dialogs as those resources give them.
constexpr LinkDialogIds kQuorlin2LinkDialogs{{130, 1000}, {131, 1003, 1002}};
