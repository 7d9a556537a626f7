#pragma once
// Telling the user, once, where a torn piece of the hotspot file was kept.
#include "suite/hotspots/record_file.h"

// A message box when the last save copied a torn piece to its side file.
void TellOfKeptTornPiece(HotspotRecordFile& file);
