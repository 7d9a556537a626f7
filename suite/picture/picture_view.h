#pragma once
// The picture side of the hotspot editors' views: the picture at the top
// left of the window at its own size, through its palette.
#include "picture_doc.h"
#include "platform/ui/view.h"

class CPictureView : public CView {
   public:
    CPictureDoc* GetPictureDoc() const { return dynamic_cast<CPictureDoc*>(GetDocument()); }
    // False when there is no picture: then nothing was painted.
    bool DrawPicture(CDC* dc);
};
