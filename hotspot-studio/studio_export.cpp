/*
 * Runs a picture's areas through the writer of the chosen format, in list order, for the document
 * or for a bare list. All areas are measured before the writer is made, because it is given its
 * size at the start.
 */
#include "studio_export.h"

#include <optional>

namespace {
// ExportFilters offers this text and ExportFormatFor compares it whole, so both must use the one
// constant.
constexpr char kResponsiveFilter[] = "Responsive HTML (*.html)";
}  // namespace

bool ExportPictureAreas(const std::string& title, const std::vector<Area>& areas, ExportFormat format,
                        QIODevice& out, QSize picture) {
    HotspotExtent extent;
    for (const Area& area : areas) extent.Add(area);
    std::optional<PictureSize> own;
    if (!picture.isEmpty()) own = PictureSize{picture.width(), picture.height()};
    const PictureSize size = extent.SizeOr(own);
    const std::unique_ptr<HotspotWriter> writer = MakeWriter(format, out, size);
    writer->BeginPicture(title, size);
    for (const Area& area : areas) writer->Area(area);
    writer->EndPicture();
    writer->Finish();
    return !writer->Failed();
}

bool ExportPictureHotspots(const StudioDocument& doc, ExportFormat format, QIODevice& out, QSize picture) {
    return ExportPictureAreas(doc.Title(), doc.Areas(), format, out, picture);
}

QString ExportFilters() {
    return QString("HTML (*.html);;%1;;JSON (*.json);;SVG (*.svg)").arg(kResponsiveFilter);
}

ExportFormat ExportFormatFor(const QString& path, const QString& filter) {
    // JSON is settled before SVG is looked at: "map.svg" under the JSON filter is written as JSON.
    if (path.endsWith(".json") || filter.startsWith("JSON")) return ExportFormat::json;
    if (path.endsWith(".svg") || filter.startsWith("SVG")) return ExportFormat::svg;
    return filter == kResponsiveFilter ? ExportFormat::responsive : ExportFormat::html;
}
