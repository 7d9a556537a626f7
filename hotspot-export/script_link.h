#pragma once
// Links a browser would run as script when followed.
#include <optional>
#include <string>

// The link's scheme, in lower case, when it is one that runs script
// (javascript, vbscript, data), read as a browser reads a URL: leading
// blanks and control characters dropped, tabs and line breaks ignored
// anywhere, letters in any case. Else nothing.
std::optional<std::string> ScriptScheme(const std::string& link);
