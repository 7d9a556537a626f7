#pragma once
// Picture files, the one place that reads them for every caller: a .BMP
// read into a block with the palette of its colour table, as the programs
// load it; a picture of any format decoded for a window that shows it (BMP
// through the DIB library, the others through the platform's Qt reader);
// and a picture's size from its header alone. The outcome says what came
// of a load; each caller says that in its own words.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/file.h"
#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/image_file.h"

enum class PictureLoad {
    loaded,
    // The picture, and a palette object that its colour table could not
    // fill (a picture without one, or no memory for the record).
    paletteFailed,
    // Nothing is kept in the cases below; `error` says why for the first two.
    cannotOpen,
    readFailed,
    notAPicture,
    noPaletteMemory,
};

struct PictureLoadResult {
    PictureLoad outcome = PictureLoad::notAPicture;
    CFileException error;
    int width = 0;
    int height = 0;
    // A picture of another format than BMP that did not load: the
    // platform's reason, in its words.
    std::string reason;
};

// Reads the picture into `dib` and its palette into `palette`, which let go
// of what they held first. `openFlags` as for CFile::Open: reading, with
// the share mode the program wants.
PictureLoadResult LoadPictureFile(const std::string& path, unsigned openFlags, OwnedBlock& dib,
                                  std::unique_ptr<CPalette>& palette);

// Reads a picture of any format the platform knows into `image`, which
// lets go of what it held first: a BMP drawn through the DIB library, with
// the pixels the programs show, any other through the platform. The file
// is shared with every other reader and writer.
PictureLoadResult LoadShownPicture(const std::string& path, CImage& image);

// The size the picture file's header gives, whatever its format, its
// pixels unread. None for what is no picture, or cannot be read.
std::optional<CSize> ReadPictureSize(const std::string& path);
// A picture a data file names: only a plain file name in `folder` counts
// ("a..b.bmp" is one); a name that is a path, or climbs out, does not.
bool IsPlainFileName(const std::string& name);
std::optional<CSize> ReadPictureSizeIn(const std::filesystem::path& folder, const std::string& name);
