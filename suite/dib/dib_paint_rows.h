#pragma once
// The unscaled draw of a picture whose rows are stored plainly, when all it
// shows lies inside the picture and inside the context's clip: nothing to
// cut, so the rows go straight from the block into the target, shared out
// in bands among the pool's threads.
#include <cstddef>

#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"

namespace dib_paint {

// What SetDIBitsToDevice would return for this draw (the lines the picture
// holds), or kNotPlain when the draw is not such a one and must take the
// general path. `block` is the packed DIB, `bytes` readable from it.
constexpr int kNotPlain = -1;
int DrawPlainRows(CDC* dc, const CRect& dest, const CRect& src, const void* block, std::size_t bytes);

}  // namespace dib_paint
