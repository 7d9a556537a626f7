#pragma once
// A picture's hotspots as HTML, JSON or SVG, through hotspot-export's own
// writers, as hotspot-export would write that picture alone.
#include <QIODevice>

#include "hotspot-export/options.h"
#include "studio_document.h"

// False when the device refused a write.
bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out);
