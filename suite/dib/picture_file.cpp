/*
 * Opens a picture file, reads it into a block, notes its size and builds its palette, with each
 * way of failing turned into an outcome. The block and palette go straight into the caller's
 * owners.
 */
#include "picture_file.h"

#include <new>

#include "dib.h"

namespace {

PictureLoad ReadPicture(CFile& file, PictureLoadResult& result, OwnedBlock& dib,
                        std::unique_ptr<CPalette>& palette) {
    try {
        dib.reset(LoadDibFromFile(file));
    } catch (const CFileException& e) {
        // Abort closes the file without throwing, so no second exception can replace the one being
        // reported.
        file.Abort();
        result.error = e;
        return PictureLoad::readFailed;
    }
    if (!dib) return PictureLoad::notAPicture;
    const void* bits = MemLock(dib.get());
    result.width = DibPixelWidth(bits);
    result.height = DibPixelHeight(bits);
    MemUnlock(dib.get());
    // The classic programs ask for the object without throwing and say so
    // when there is none.
    palette.reset(new (std::nothrow) CPalette);
    if (!palette) {
        // The picture is given up as well, so the caller holds either both objects or neither.
        dib.reset();
        return PictureLoad::noPaletteMemory;
    }
    return BuildDibPalette(dib.get(), palette.get()) ? PictureLoad::loaded : PictureLoad::paletteFailed;
}

}  // namespace

PictureLoadResult LoadPictureFile(const std::string& path, unsigned openFlags, OwnedBlock& dib,
                                  std::unique_ptr<CPalette>& palette) {
    // Emptied before the open, so a failed load never leaves the previous picture behind.
    dib.reset();
    palette.reset();
    PictureLoadResult result;
    CFile file;
    if (!file.Open(path, openFlags, &result.error)) {
        result.outcome = PictureLoad::cannotOpen;
        return result;
    }
    result.outcome = ReadPicture(file, result, dib, palette);
    return result;
}
