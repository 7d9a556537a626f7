#pragma once
// Icon 128 of each program, drawn at 32 x 32 and 16 x 16.
#include <string>
#include <vector>

#include "tools/art/cpp_emitter.h"

// Both sizes of the named program's icon, largest first.
std::vector<IconArt> DrawProgramIcon(const std::string& program);
