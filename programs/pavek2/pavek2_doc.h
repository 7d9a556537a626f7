#pragma once
// The one document of the hypertext viewer: the built-in text and the
// link table of its last layout. It has no stored form: opening a file
// keeps the text and only names the document.
#include "hypertext.h"
#include "platform/ui/document.h"

class CPavek2Doc : public CDocument, public CHypertext {
   public:
    // Save of an unchanged document writes nothing.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
};
