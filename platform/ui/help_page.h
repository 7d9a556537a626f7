#pragma once
// A program's help: one HTML page, shown by the desktop's opener, with a
// seam that tests replace to see which page was asked for.
#include <functional>
#include <string>

// Where `program`'s page lies, from the folder of its executable. Installed,
// the executable is in bin/ and the pages in the share folder beside it; in
// the build tree the executables' folder has the pages' folder beside it.
std::string HelpPagePath(const std::string& executableFolder, const std::string& program);

// Gets the page's path; false when no opener could be started.
using HelpOpener = std::function<bool(const std::string& path)>;

// Returns the opener that was in place; an empty one restores the desktop's.
HelpOpener SetHelpOpener(HelpOpener opener);
bool OpenHelpPage(const std::string& path);
