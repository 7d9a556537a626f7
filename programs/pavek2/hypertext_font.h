#pragma once
// The one font the text is drawn in. The face asked for is rarely
// installed; the font mapper then gives the nearest Swiss face.
#include "platform/gdi/font.h"

bool CreateHypertextFont(CFont& font);
