#pragma once
// The launcher's window as the README shows it, for the screenshot tool,
// which includes no Qt header of its own. Qt must have been started.
#include <string>

// Shows the launcher of the tree whose launcher folder is given, with the
// entry in `selectedRow` selected, and writes what the window shows as a
// PNG file; false when it cannot be written.
bool SaveLauncherScreenshot(const std::string& launcherFolder, int selectedRow, const std::string& png);
