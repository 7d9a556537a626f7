/*
 * Creates the text font. The positive height asks for a cell height of 24, and the zero width
 * leaves the mapper to pick a matching one.
 */
#include "hypertext_font.h"

namespace {

constexpr int kFontHeight = 24;
constexpr int kAnsiCharset = 0;
constexpr int kDefaultPrecision = 0;
constexpr int kDefaultQuality = 0;
constexpr const char* kFontFace = "Ariel";

}  // namespace

bool CreateHypertextFont(CFont& font) {
    return font.CreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, false, false, false, kAnsiCharset,
                           kDefaultPrecision, kDefaultPrecision, kDefaultQuality, FF_SWISS, kFontFace);
}
