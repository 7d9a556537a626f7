#pragma once
#include "quorlin3_doc.h"
#include "quorlin3_view.h"
#include "suite/docview/doc_view_app.h"

class CQuorlin3App : public CDocViewAppOf<CQuorlin3Doc, CQuorlin3View, true> {};

// Menu, accelerators and strings 128, dialog 100, icon 128.
void RegisterQuorlin3Resources();
