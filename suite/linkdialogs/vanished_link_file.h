#pragma once
// A hotspot file deleted or replaced under its name while the program holds
// it: nothing more is written into it without the user knowing.
#include <string>

#include "suite/hotspots/record_file.h"

// True when the file may be written: still at its name, or written afresh
// there with all it held, as the user chose when asked. `refused` says what
// does not happen otherwise ("saved", "deleted").
bool LinkFileStillThereOrRenewed(HotspotRecordFile& file, const std::string& refused);
