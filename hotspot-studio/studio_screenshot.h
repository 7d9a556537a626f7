#pragma once
// The studio's window as the README shows it, for the screenshot tool,
// which includes no Qt header of its own. Qt must have been started.
#include <string>

// Opens the map in `folder` (a copy of the demo folder: the scene's
// hotspots are drawn into it, though never saved), draws a rectangle and a
// polygon on it, selects the polygon and writes the window as a PNG file;
// false when the picture cannot be opened or the file cannot be written.
bool SaveStudioScreenshot(const std::string& folder, const std::string& png);
