// hotspot-export: the hotspot editors' data files as HTML image maps, JSON,
// SVG or a map that scales with its picture. See kExportHelp for the
// command line.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "export_output.h"
#include "group_hotspots.h"
#include "options.h"
#include "picture_index.h"
#include "read_hotspots.h"
#include "suite/dib/picture_file.h"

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

// A form that shows the pictures sizes each from its file when the title
// names one beside the data file.
void SizePicture(const std::filesystem::path& folder, IndexedPicture& picture) {
    if (const std::optional<CSize> size = ReadPictureSizeIn(folder, picture.title))
        picture.own = PictureSize{size->cx, size->cy};
}

// Looking for each picture by name costs three system calls a picture, more
// than writing its hotspots, and most are seldom there: many are matched
// with one listing of the folder. False where it cannot be listed whole.
bool SizeListedPictures(const std::filesystem::path& folder, PictureIndex& index) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (const std::optional<std::size_t> at = index.Find(entry->path().filename().native()))
            SizePicture(folder, index.pictures[*at]);
    return !error;
}

void SizeFromPictureFiles(const std::string& dataFile, PictureIndex& index) {
    constexpr std::size_t kFewPictures = 64;
    std::filesystem::path folder = std::filesystem::path(dataFile).parent_path();
    if (folder.empty()) folder = ".";
    if (index.pictures.size() > kFewPictures && SizeListedPictures(folder, index)) return;
    for (IndexedPicture& picture : index.pictures) SizePicture(folder, picture);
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
    if (options.version) {
        std::cout << "hotspot-export " SUITE_VERSION "\n";
        return kExitDone;
    }
    // Reading while writing would not save a data file written over.
    if (options.output && SameFile(*options.output, options.dataFile))
        return Fail("--output names the data file itself");
    const RecordKind& kind = *options.records;
    FileRecordSource source(kind.recordSize);
    if (std::string why = source.Open(options.dataFile); !why.empty()) return Fail(why);
    const std::string outputName = options.output.value_or("standard output");
    try {
        PictureIndex index = IndexPictures(source, kind, options.picture, [&](const std::string& line) {
            std::cerr << "hotspot-export: " << options.dataFile << ": " << line << "\n";
        });
        if (options.picture && index.pictures.empty())
            return Fail(options.dataFile + " holds no picture titled \"" + *options.picture + "\"",
                        kExitWarned);
        if (ShowsPictures(options.format)) SizeFromPictureFiles(options.dataFile, index);
        ExportOutput out;
        if (!(options.output ? out.OpenFile(*options.output) : out.OpenStandardOutput()))
            return Fail("cannot write " + outputName + ": " + out.Reason());
        const std::unique_ptr<HotspotWriter> writer = MakeWriter(options.format, out, index.Stacked());
        WriteGroupedHotspots(source, kind, index, *writer);
        if (!out.Finish()) return Fail("cannot write " + outputName + ": " + out.Reason());
        return index.warnings ? kExitWarned : kExitDone;
    } catch (const CFileException& e) {
        return Fail(e.GetErrorMessage());
    }
}
