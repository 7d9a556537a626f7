// hotspot-export: the hotspot editors' data files as HTML image maps, JSON
// or SVG. See kExportHelp for the command line.
#include <filesystem>
#include <iostream>

#include "export_output.h"
#include "group_hotspots.h"
#include "options.h"
#include "picture_index.h"
#include "picture_size.h"
#include "read_hotspots.h"

namespace {
constexpr int kExitDone = 0;
constexpr int kExitWarned = 1;
constexpr int kExitFailed = 2;

int Fail(const std::string& why, int status = kExitFailed) {
    std::cerr << "hotspot-export: " << why << "\n";
    return status;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

// An SVG sizes a picture from its file when the title names one beside the
// data file.
void SizeFromPictureFiles(const std::string& dataFile, PictureIndex& index) {
    std::filesystem::path folder = std::filesystem::path(dataFile).parent_path();
    if (folder.empty()) folder = ".";
    for (IndexedPicture& picture : index.pictures)
        picture.size = PictureFileSize(folder, picture.title).value_or(picture.size);
}

std::unique_ptr<HotspotWriter> MakeWriter(ExportFormat format, QIODevice& out, const PictureIndex& index) {
    switch (format) {
        case ExportFormat::html:
            return MakeHtmlWriter(out);
        case ExportFormat::json:
            return MakeJsonWriter(out);
        case ExportFormat::svg:
            break;
    }
    PictureSize total;
    for (const IndexedPicture& picture : index.pictures) {
        total.width = std::max(total.width, picture.size.width);
        total.height += picture.size.height;
    }
    return MakeSvgWriter(out, total);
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
    // Reading while writing would not save a data file written over.
    if (options.output && SameFile(*options.output, options.dataFile))
        return Fail("--output names the data file itself");
    const RecordFormat& format = *options.records;
    FileRecordSource source(format.recordSize);
    if (std::string why = source.Open(options.dataFile); !why.empty()) return Fail(why);
    const std::string outputName = options.output.value_or("standard output");
    try {
        PictureIndex index = IndexPictures(source, format, options.picture, [&](const std::string& line) {
            std::cerr << "hotspot-export: " << options.dataFile << ": " << line << "\n";
        });
        if (options.picture && index.pictures.empty())
            return Fail(options.dataFile + " holds no picture titled \"" + *options.picture + "\"",
                        kExitWarned);
        if (options.format == ExportFormat::svg) SizeFromPictureFiles(options.dataFile, index);
        ExportOutput out;
        if (!(options.output ? out.OpenFile(*options.output) : out.OpenStandardOutput()))
            return Fail("cannot write " + outputName + ": " + out.Reason());
        const std::unique_ptr<HotspotWriter> writer = MakeWriter(options.format, out, index);
        WriteGroupedHotspots(source, format, index, *writer);
        if (!out.Finish()) return Fail("cannot write " + outputName + ": " + out.Reason());
        return index.warnings ? kExitWarned : kExitDone;
    } catch (const CFileException& e) {
        return Fail(e.GetErrorMessage());
    }
}
