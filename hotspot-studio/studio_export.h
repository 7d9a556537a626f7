#pragma once
// A picture's areas as HTML, JSON, SVG or a responsive map, through
// hotspot-export's own writers, as hotspot-export would write that picture
// alone.
#include <QIODevice>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "hotspot-export/export_format.h"
#include "imagemap/area.h"
#include "studio_document.h"

// False when the device refused a write. The areas in their order; a
// record's number, where its origin holds one, is its JSON index, else its
// place in the list. An SVG or a responsive map has the size of `picture`,
// the picture as the window holds it; an empty size: as far as the areas
// reach.
bool ExportPictureAreas(const std::string& title, const std::vector<Area>& areas, ExportFormat format,
                        QIODevice& out, QSize picture = {});
// The document's title and areas.
bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out,
                           QSize picture = {});

// The Export dialog's filters, one a format.
QString ExportFilters();
// The format of a name chosen under a filter: .json or the JSON filter,
// .svg or the SVG filter, the responsive map's filter, else an HTML map.
ExportFormat ExportFormatFor(const QString& path, const QString& filter);
