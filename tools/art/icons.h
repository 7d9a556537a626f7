#pragma once
// Each program's icon, and the launcher's, at any size: 32 x 32 and
// 16 x 16 as icon 128 of a program, 16 to 256 for the desktop's icon theme.
#include <string>
#include <vector>

#include "tools/art/cpp_emitter.h"

// name is a program or "suite-launcher".
IconArt DrawIcon(const std::string& name, int size);

// Both sizes of the named program's icon, largest first.
std::vector<IconArt> DrawProgramIcon(const std::string& program);
