// A picture's size from its file's header alone: an SVG needs two numbers
// of a picture, not its pixels, however large it is.
#include "dib.h"
#include "picture_file.h"

std::optional<CSize> ReadPictureSize(const std::string& path) {
    CFile file;
    // Only a regular file opens, and the open never waits on it.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return std::nullopt;
    try {
        return IsDibFile(file) ? ReadDibFileSize(file) : ReadImageFileSize(file);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<CSize> ReadPictureSizeIn(const std::filesystem::path& folder, const std::string& name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return ReadPictureSize((folder / name).string());
}
