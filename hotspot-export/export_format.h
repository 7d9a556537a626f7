#pragma once
// The forms an export takes, by the names --format knows them, each with
// its writer: the one table both the command line and the studio choose a
// writer from.
#include <QIODevice>
#include <memory>
#include <optional>
#include <string>

#include "writers.h"

enum class ExportFormat { html, json, svg };

// The format of that name ("html", "json", "svg"), or none.
std::optional<ExportFormat> ExportFormatNamed(const std::string& name);
// The format's writer; an SVG is `total` in size.
std::unique_ptr<HotspotWriter> MakeWriter(ExportFormat format, QIODevice& out, PictureSize total);
