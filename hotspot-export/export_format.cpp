#include "export_format.h"

namespace {
struct FormatEntry {
    const char* name;
    ExportFormat format;
    std::unique_ptr<HotspotWriter> (*make)(QIODevice& out, PictureSize total);
};

const FormatEntry kFormats[] = {
    {"html", ExportFormat::html, [](QIODevice& out, PictureSize) { return MakeHtmlWriter(out); }},
    {"json", ExportFormat::json, [](QIODevice& out, PictureSize) { return MakeJsonWriter(out); }},
    {"svg", ExportFormat::svg, MakeSvgWriter},
};
}  // namespace

std::optional<ExportFormat> ExportFormatNamed(const std::string& name) {
    for (const FormatEntry& entry : kFormats)
        if (name == entry.name) return entry.format;
    return std::nullopt;
}

std::unique_ptr<HotspotWriter> MakeWriter(ExportFormat format, QIODevice& out, PictureSize total) {
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format) return entry.make(out, total);
    return nullptr;
}
