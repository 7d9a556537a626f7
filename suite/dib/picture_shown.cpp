// A picture of any format, decoded for a window that shows it.
#include <utility>

#include "dib.h"
#include "picture_file.h"

namespace {
// Null when the picture cannot be drawn.
CImage DrawnDib(CFile& file) {
    // Owns the block through every return below; the surface gets its own pixels, so the block can
    // go once the drawing is done.
    const OwnedBlock dib(LoadDibFromFile(file));
    if (!dib) return {};
    const void* header = MemLock(dib.get());
    const int width = DibPixelWidth(header), height = DibPixelHeight(header);
    MemUnlock(dib.get());
    if (width <= 0 || height <= 0) return {};
    Surface surface(width, height);
    {
        CDC dc(&surface, surface.Bounds());
        // The same rectangle serves as source and target, so DrawDib takes its unscaled path and
        // no pixel is resampled.
        const CRect all{0, 0, width, height};
        if (DrawDib(&dc, &all, dib.get(), &all, nullptr) == 0) return {};
    }
    return ImageFromSurface(std::move(surface));
}
}  // namespace

PictureLoadResult LoadShownPicture(const std::string& path, CImage& image) {
    image = CImage();
    PictureLoadResult result;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &result.error)) {
        result.outcome = PictureLoad::cannotOpen;
        return result;
    }
    try {
        // IsDibFile leaves the file at its start, which LoadDibFromFile relies on, as it does not
        // seek there itself.
        image = IsDibFile(file) ? DrawnDib(file) : ReadImageFile(file, &result.reason);
    } catch (const CFileException& e) {
        result.outcome = PictureLoad::readFailed;
        result.error = e;
        return result;
    }
    // The outcome is still the initial notAPicture here, with the reader's reason if it gave one.
    if (image.IsNull()) return result;
    result.outcome = PictureLoad::loaded;
    result.width = image.GetWidth();
    result.height = image.GetHeight();
    return result;
}
