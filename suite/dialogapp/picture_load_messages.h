#pragma once
// What the palette-picture dialogs (the dissolve, the copier) say of a
// picture that did not load whole, in the order they always have.
#include "suite/dib/picture_file.h"

class CWnd;

// Says it, with `dialog` owning the box where these programs always had it
// own one; true when there is a picture to go on with.
bool ReportPictureLoad(CWnd& dialog, const PictureLoadResult& result);
