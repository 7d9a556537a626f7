#pragma once
// Bitmaps a program ships as .BMP files in its resources, as drawable bitmaps.
#include "gdi_objects.h"

// Decodes the .BMP file registered under `id` into `out`; false when there
// is no such resource or the file is not a usable picture.
bool LoadBitmapResource(int id, CBitmap* out);
