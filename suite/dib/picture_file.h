#pragma once
// A picture file read into a block with the palette of its colour table:
// the one way the programs load a picture. The outcome says what came of
// it; each program says that in its own words.
#include <memory>
#include <string>

#include "platform/core/file.h"
#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"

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
};

// Reads the picture into `dib` and its palette into `palette`, which let go
// of what they held first. `openFlags` as for CFile::Open: reading, with
// the share mode the program wants.
PictureLoadResult LoadPictureFile(const std::string& path, unsigned openFlags, OwnedBlock& dib,
                                  std::unique_ptr<CPalette>& palette);
