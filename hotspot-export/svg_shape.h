#pragma once
// An area's shape as an SVG element, shared by the SVG and the responsive
// map: <rect>, <circle> or <polygon> in picture pixels; `default` a
// rectangle over the whole picture.
#include <string>

#include "hotspots.h"
#include "imagemap/area.h"
#include "xml_markup.h"

// Starts the element with its geometry; the caller adds the rest and ends it.
void StartSvgShape(XmlMarkup& xml, const Area& area, PictureSize picture);
// "0 0 width height", the picture in pixels.
void AppendViewBox(std::string& out, PictureSize picture);
