#pragma once
// The command line of hotspot-export.
#include <optional>
#include <string>
#include <vector>

#include "export_format.h"
#include "suite/hotspots/record_kind.h"

struct ExportOptions {
    bool help = false;
    bool version = false;
    ExportFormat format = ExportFormat::html;
    const RecordKind* records = nullptr;
    std::optional<std::string> picture;
    std::optional<std::string> output;
    std::string dataFile;
};

// Empty when the arguments make sense, else what is wrong with them.
std::string ParseExportOptions(const std::vector<std::string>& args, ExportOptions& options);
extern const char kExportHelp[];
