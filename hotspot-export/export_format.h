#pragma once
// The forms an export takes, by the names --format knows them, each with
// its writer: the one table both the command line and the studio choose a
// writer from.
#include <QIODevice>
#include <memory>
#include <optional>
#include <string>

#include "writers.h"

enum class ExportFormat { html, json, svg, responsive };

// The format of that name ("html", "json", "svg", "responsive"), or none.
std::optional<ExportFormat> ExportFormatNamed(const std::string& name);
// The names, ", " between them and "or" before the last: "html, json or svg".
std::string ExportFormatNames();
// Whether the format shows the pictures, and so wants each at its own size.
bool ShowsPictures(ExportFormat format);
// The format's writer; an SVG is `total` in size.
std::unique_ptr<HotspotWriter> MakeWriter(ExportFormat format, QIODevice& out, PictureSize total);
