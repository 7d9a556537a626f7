/*
 * Loads a picture through the suite's loader and converts it for Qt, or returns a null image with
 * a message fit for the user.
 */
#include "picture_loader.h"

#include "platform/gdi/image_file_qt.h"
#include "suite/dib/picture_file.h"

namespace {
std::string LoadError(const std::string& path, const PictureLoadResult& result) {
    // These two outcomes are told in the error's own words; others get the path in front, with the
    // reason when there is one.
    if (result.outcome == PictureLoad::cannotOpen || result.outcome == PictureLoad::readFailed)
        return result.error.GetErrorMessage();
    if (!result.reason.empty()) return path + ": " + result.reason;
    return path + " is not a picture that can be shown.";
}
}  // namespace

QImage LoadPicture(const std::string& path, std::string* error) {
    CImage picture;
    const PictureLoadResult result = LoadShownPicture(path, picture);
    if (result.outcome == PictureLoad::loaded) return QtImageOf(picture);
    if (error) *error = LoadError(path, result);
    return {};
}
