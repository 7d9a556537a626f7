#pragma once
// Icons from the program's resources: drawn into device contexts and shown
// by the desktop for the window.
#include "platform/core/resources.h"

class CDC;
class QIcon;

using HICON = const IconResource*;

HICON LoadIcon(int id);
// Draws the 32 x 32 image with its see-through pixels left alone.
bool DrawIcon(CDC* dc, int x, int y, HICON icon);
QIcon QIconFromResource(const IconResource& icon);
