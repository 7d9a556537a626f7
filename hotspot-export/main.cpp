// hotspot-export: the hotspot editors' data files as HTML image maps, JSON
// or SVG. See kExportHelp for the command line.
#include <QFile>
#include <filesystem>
#include <iostream>

#include "options.h"
#include "picture_size.h"
#include "read_hotspots.h"
#include "writers.h"

namespace {
constexpr int kExitDone = 0;
constexpr int kExitDamaged = 1;
constexpr int kExitFailed = 2;

int Fail(const std::string& why) {
    std::cerr << "hotspot-export: " << why << "\n";
    return kExitFailed;
}

QByteArray Render(const ExportOptions& options, const HotspotExport& data) {
    switch (options.format) {
        case ExportFormat::html:
            return WriteHtml(data);
        case ExportFormat::json:
            return WriteJson(data);
        case ExportFormat::svg:
            break;
    }
    std::filesystem::path folder = std::filesystem::path(options.dataFile).parent_path();
    if (folder.empty()) folder = ".";
    std::vector<PictureSize> sizes;
    for (const HotspotPicture& picture : data.pictures)
        sizes.push_back(PictureFileSize(folder, picture.title).value_or(HotspotExtent(picture)));
    return WriteSvg(data, sizes);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

bool Emit(const ExportOptions& options, const QByteArray& text) {
    if (!options.output) {
        std::cout.write(text.constData(), text.size());
        std::cout.flush();
        return bool(std::cout);
    }
    QFile out(QString::fromLocal8Bit(options.output->c_str()));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size() &&
           out.flush();
}
}  // namespace

int main(int argc, char** argv) {
    ExportOptions options;
    if (std::string why = ParseExportOptions(std::vector<std::string>(argv + 1, argv + argc), options);
        !why.empty())
        return Fail(why + "\n" + "Try hotspot-export --help.");
    if (options.help) {
        std::cout << kExportHelp;
        return kExitDone;
    }
    // Reading everything first would not save a data file written over.
    if (options.output && SameFile(*options.output, options.dataFile))
        return Fail("--output names the data file itself");
    ReadOutcome read = ReadHotspots(options.dataFile, *options.records, options.picture);
    if (!read.error.empty()) return Fail(read.error);
    for (const std::string& line : read.data.damaged)
        std::cerr << "hotspot-export: " << options.dataFile << ": " << line << "; left out\n";
    if (!Emit(options, Render(options, read.data)))
        return Fail("cannot write " + options.output.value_or("standard output"));
    return read.data.damaged.empty() ? kExitDone : kExitDamaged;
}
