#pragma once
// The size an SVG gives a picture: the picture file's own, when the title
// names one beside the data file, else the hotspots' extent (see
// IndexedPicture).
#include <filesystem>
#include <optional>
#include <string>

#include "hotspots.h"

// The title comes from the data file, so it may only name a file directly
// in that file's folder.
bool IsPlainFileName(const std::string& title);
std::optional<PictureSize> PictureFileSize(const std::filesystem::path& folder, const std::string& title);
