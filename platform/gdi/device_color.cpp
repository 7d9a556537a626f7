/*
 * Brings colours, brushes and source rows into pixels the destination can hold. TargetPixel
 * decides between true colour and black or white, and BrushPattern relies on it for solid and
 * patterned brushes. ConvertSourceRow takes text and background as finished target pixels, so its
 * loops only compare and pick.
 */
#include "device_color.h"

namespace gdi {

Pixel TargetPixel(COLORREF color, const Surface& target) {
    if (!target.IsMonochrome()) return PixelFromColorRef(color);
    // The weights add up to 1000, so the sum runs to 255000: pure green gives 149685 and turns
    // white, pure red gives 76245 and turns black.
    unsigned luma = 299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color);
    return luma >= 128 * 1000 ? kWhite : kBlack;
}

std::array<Pixel, 64> BrushPattern(const CBrush& brush, COLORREF text, COLORREF background,
                                   const Surface& target) {
    std::array<Pixel, 64> out{};
    switch (brush.GetKind()) {
        case CBrush::solid:
            out.fill(TargetPixel(brush.Color(), target));
            break;
        case CBrush::hollow:
            out.fill(kWhite);
            break;
        case CBrush::pattern: {
            const Pixel textPixel = TargetPixel(text, target);
            const Pixel backPixel = TargetPixel(background, target);
            for (int i = 0; i < 64; ++i) {
                // Row by row, 8 to a row: i = 19 is x 3, y 2.
                Pixel p = brush.PatternAt(i & 7, i >> 3);
                if (brush.PatternIsMonochrome())
                    out[i] = (p & 0xFFFFFF) == 0xFFFFFF ? backPixel : textPixel;
                else
                    out[i] = TargetPixel(ColorRefFromPixel(p), target);
            }
            break;
        }
    }
    return out;
}

void ConvertSourceRow(const Pixel* src, Pixel* out, int count, bool sourceMono, Pixel text, Pixel background,
                      COLORREF sourceBackground) {
    if (sourceMono) {
        for (int i = 0; i < count; ++i) out[i] = (src[i] & 0xFFFFFF) == 0xFFFFFF ? background : text;
        return;
    }
    const Pixel key = PixelFromColorRef(sourceBackground) & 0xFFFFFF;
    for (int i = 0; i < count; ++i) out[i] = (src[i] & 0xFFFFFF) == key ? kWhite : kBlack;
}

}  // namespace gdi
