#pragma once
// The size an SVG gives a picture: the picture file's own, when the title
// names one beside the data file, else the hotspots' extent.
#include <filesystem>
#include <optional>
#include <string>

#include "hotspots.h"
#include "writers.h"

// The title comes from the data file, so it may only name a file directly
// in that file's folder.
bool IsPlainFileName(const std::string& title);
std::optional<PictureSize> PictureFileSize(const std::filesystem::path& folder, const std::string& title);
// From the origin to one past the largest coordinates; at least 1 x 1.
PictureSize HotspotExtent(const HotspotPicture& picture);
