#pragma once
// Resources the four document/view programs share: the accelerators, the
// standard command prompts, "Ready", the indicator texts, the About box
// and the version block. Each program adds its menu, template string and
// its own prompts.
#include <string>

void RegisterDocViewResources(const std::string& programName);
