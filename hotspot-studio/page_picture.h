#pragma once
// Where a page's picture is, as the studio reads it: a `src` relative to the
// page's folder (through a relative <base href>), `../` included, is a file
// of this computer the studio may read. A remote one, any other scheme, a
// file: URL or an absolute path is never read: a page opened to edit its map
// must not make the studio fetch, or read what the page does not hold next
// to it. And the size a blank canvas takes when there is no picture to show.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "imagemap/area.h"
#include "platform/gdi/geometry.h"

// A blank canvas no larger than this a side: a page may claim any size.
constexpr int kMostBlankSide = 8192;

struct PageImageFile {
    // The file to read; empty when none may be read.
    std::filesystem::path file;
    // Why there is none, a clause after the picture's name ("is on another
    // computer"); empty when there is a file.
    std::string whyNot;
};

PageImageFile ImageFileOf(const std::filesystem::path& pageFolder, const std::optional<std::string>& baseHref,
                          const std::optional<std::string>& src);

// A width or height attribute as a browser reads it in pixels: its leading
// digits; none for none, a percentage, or 0.
std::optional<int> PixelLength(const std::optional<std::string>& value);

// The blank canvas for areas whose picture cannot be shown: the <img>'s
// width and height where it gives them, else as far as the areas reach; at
// least 1 x 1, at most kMostBlankSide a side.
CSize BlankCanvasSize(std::optional<int> width, std::optional<int> height, const std::vector<Area>& areas);

// A picture's `src` as a page beside `pageFolder` names `picture`: the
// relative path, escaped as a URL.
std::string SrcFor(const std::filesystem::path& pageFolder, const std::filesystem::path& picture);
