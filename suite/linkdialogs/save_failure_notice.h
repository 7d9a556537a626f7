#pragma once
// Telling the user that a hotspot could not be saved, in the editors' words.
#include "platform/core/file.h"
#include "suite/hotspots/record_file.h"

// A message box with the reason; the hotspot stays the current one, and a
// torn piece the failed save kept aside is told of too.
void TellOfFailedSave(HotspotRecordFile& file, const CFileException& failure);
