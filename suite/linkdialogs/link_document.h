#pragma once
// What the link dialogs need of a hotspot document: its data file (null
// while the program works without one), the title its records are matched
// by, and the list map from list lines to record numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "suite/hotspots/record_file.h"

class CLinkDocument {
   public:
    virtual ~CLinkDocument() = default;
    virtual HotspotRecordFile* GetLinkFile() = 0;
    virtual std::string GetLinkTitle() const = 0;

    // Entry i is the record shown on line i of the list dialog; as long as
    // the list, however many records match.
    std::vector<std::uint32_t> m_listRecords;
};

// The active document of the main window, when it is a hotspot document.
CLinkDocument* ActiveLinkDocument();
