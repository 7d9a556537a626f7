#pragma once
// An area's shape as an SVG element, shared by the SVG and the responsive
// map: <rect>, <circle> or <polygon> in picture pixels; `default` a
// rectangle over the whole picture.
#include <QXmlStreamWriter>

#include "hotspots.h"
#include "imagemap/area.h"

// Starts the element with its geometry; the caller adds the rest and ends it.
void StartSvgShape(QXmlStreamWriter& xml, const Area& area, PictureSize picture);
