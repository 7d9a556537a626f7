#pragma once
// What both editors' fuzz targets do first: the input becomes the record
// file in the current folder, the editor's document opens it, named after
// the first record so that something matches, and the list dialog's lines
// are read from it.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "suite/hotspots/record_kind.h"
#include "suite/hotspots/record_text.h"
#include "suite/linkdialogs/link_list.h"

inline void WriteRecordFile(const RecordKind& records, const std::uint8_t* data, std::size_t size) {
    std::ofstream(records.fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A torn piece kept by the last input's save must not pile up.
    std::remove(TornPieceFileName(records.fileName, 0).c_str());
}

// The document's record file, or none when it would not open.
template <class Doc>
HotspotRecordFile* ListRecords(Doc& doc, const std::uint8_t* data, std::size_t size,
                               std::vector<LinkListLine>& lines) {
    HotspotRecordFile* file = doc.GetLinkFile();
    if (!file) return nullptr;
    std::uint8_t name[kRecordTextField] = {};
    for (std::size_t i = 0; i < size && i < sizeof name; ++i) name[i] = data[i];
    doc.SetTitle(ReadRecordText(name));
    ReadLinkList(*file, doc.GetLinkTitle(), lines);
    return file;
}
