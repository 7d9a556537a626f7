#pragma once
// A picture's hotspots as HTML, JSON or SVG, through hotspot-export's own
// writers, as hotspot-export would write that picture alone.
#include <QIODevice>
#include <QSize>

#include "hotspot-export/export_format.h"
#include "studio_document.h"

// False when the device refused a write. An SVG has the size of `picture`,
// the picture as the window holds it; an empty size: as far as the
// hotspots reach.
bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out,
                           QSize picture = {});
