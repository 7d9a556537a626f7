#pragma once
// Opening an editor's hotspot file for the program's whole run.
#include <string>

#include "suite/hotspots/record_file.h"

// False, after one message saying why, when the file cannot be had: the
// picture side works without it, saving and editing stay off.
bool OpenLinkFileOrReport(HotspotRecordFile& file, const std::string& name);
