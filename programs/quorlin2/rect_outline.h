#pragma once
// The outline of a rectangle hotspot, drawn by inverting what is under it:
// drawn twice, it is gone.
#include "platform/gdi/dc.h"

// The rectangle as stored (it may run up or to the left), with the black
// one-pixel pen, the hollow brush and R2_NOT; the context's state is put back.
void InvertRectOutline(CDC* dc, const CRect& rect);
