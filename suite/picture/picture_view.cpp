/*
 * Paints the document's picture; source and destination are the same rectangle, so it is drawn
 * unscaled, with the palette realized beforehand.
 */
#include "picture_view.h"

#include "suite/dib/dib.h"

bool CPictureView::DrawPicture(CDC* dc) {
    CPictureDoc* doc = GetPictureDoc();
    if (!doc || !doc->m_hDib) return false;
    CRect rect{0, 0, doc->m_pictureWidth, doc->m_pictureHeight};
    dc->SelectPalette(doc->m_pPalette.get(), false);
    dc->RealizePalette();
    DrawDib(dc, &rect, doc->m_hDib.get(), &rect, doc->m_pPalette.get());
    return true;
}
