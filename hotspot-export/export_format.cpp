/*
 * Looks up export formats in one constant table, by name for the command line's words and by enum
 * value for the rest. A new format needs its enum value and a row here; the list of names and the
 * choice of writer then follow from the row.
 */
#include "export_format.h"

namespace {
struct FormatEntry {
    const char* name;
    ExportFormat format;
    bool showsPictures;
    std::unique_ptr<HotspotWriter> (*make)(QIODevice& out, PictureSize total);
};

const FormatEntry kFormats[] = {
    {"html", ExportFormat::html, false, [](QIODevice& out, PictureSize) { return MakeHtmlWriter(out); }},
    {"json", ExportFormat::json, false, [](QIODevice& out, PictureSize) { return MakeJsonWriter(out); }},
    {"svg", ExportFormat::svg, true, MakeSvgWriter},
    {"responsive", ExportFormat::responsive, true,
     [](QIODevice& out, PictureSize) { return MakeResponsiveWriter(out); }},
};

// Null for a format with no row. ShowsPictures and MakeWriter use the result unchecked, so every
// enum value must have one.
const FormatEntry* EntryOf(ExportFormat format) {
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format) return &entry;
    return nullptr;
}
}  // namespace

std::optional<ExportFormat> ExportFormatNamed(const std::string& name) {
    for (const FormatEntry& entry : kFormats)
        if (name == entry.name) return entry.format;
    return std::nullopt;
}

std::string ExportFormatNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        // With four rows, the second and third names follow a comma and the last follows "or":
        // "html, json, svg or responsive".
        if (i > 0) names += i + 1 == std::size(kFormats) ? " or " : ", ";
        names += kFormats[i].name;
    }
    return names;
}

bool ShowsPictures(ExportFormat format) { return EntryOf(format)->showsPictures; }

std::unique_ptr<HotspotWriter> MakeWriter(ExportFormat format, QIODevice& out, PictureSize total) {
    return EntryOf(format)->make(out, total);
}
