#pragma once
#include "quorlin4_doc.h"
#include "quorlin4_view.h"
#include "suite/docview/doc_view_app.h"
#include "suite/linkdialogs/link_dialogs.h"

// No status bar in this program.
class CQuorlin4App : public CDocViewAppOf<CQuorlin4Doc, CQuorlin4View, false> {};

// Menu, accelerators and strings 128, dialogs 100, 130 and 131, icon 128.
void RegisterQuorlin4Resources();

// The link dialogs as those resources give them.
constexpr LinkDialogIds kQuorlin4LinkDialogs{{130, 1000}, {131, 1002, 1001}};
