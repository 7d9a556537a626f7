/*
 * Finds a picture's pixel size by loading the file its title names in the given folder; a title,
 * file or size that will not do gives nullopt, so that another size can be used.
 */
#include "picture_size.h"

#include "platform/core/file.h"
#include "suite/dib/dib.h"

// Any ".." is turned away, even inside a name such as a..b.bmp.
bool IsPlainFileName(const std::string& title) {
    return !title.empty() && title != "." && title.find('/') == std::string::npos &&
           title.find("..") == std::string::npos;
}

std::optional<PictureSize> PictureFileSize(const std::filesystem::path& folder, const std::string& title) {
    if (!IsPlainFileName(title)) return std::nullopt;
    const std::filesystem::path path = folder / title;
    std::error_code ignored;
    // Opening a pipe or a device for reading could block or read forever.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    CFile file;
    if (!file.Open(path.string(), CFile::modeRead | CFile::shareDenyNone)) return std::nullopt;
    OwnedBlock dib;
    try {
        dib.reset(LoadDibFromFile(file));
    } catch (const CFileException&) {
        return std::nullopt;
    }
    if (!dib) return std::nullopt;
    // The header is read only between lock and unlock, so the size is copied out first.
    const void* header = MemLock(dib.get());
    PictureSize size{DibPixelWidth(header), DibPixelHeight(header)};
    MemUnlock(dib.get());
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}
