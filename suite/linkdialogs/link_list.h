#pragma once
// The lines of the list dialog: "picture: link" for every live record of
// one picture, in file order, each with its record number.
#include <cstdint>
#include <string>
#include <vector>

#include "suite/hotspots/record_file.h"

struct LinkListLine {
    std::string text;
    std::uint32_t record = 0;
};

// Appends to `lines` as it reads, so that what was read before a failing
// read stays; the failure (CFileException) reaches the caller.
void ReadLinkList(HotspotRecordFile& file, const std::string& title, std::vector<LinkListLine>& lines);
// Writes the deletion mark over record n and flushes.
void DeleteLinkRecord(HotspotRecordFile& file, std::uint32_t record);
