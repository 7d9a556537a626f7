#include "link_list.h"

#include "suite/hotspots/record_text.h"

void ReadLinkList(HotspotRecordFile& file, const std::string& title, std::vector<LinkListLine>& lines) {
    // Titles too long for a field were saved cut; they are matched cut.
    const std::string name = CutToRecordText(title);
    const std::uint32_t count = file.RecordCount();
    std::uint8_t texts[2 * kRecordTextField];
    for (std::uint32_t n = 0; n < count; ++n) {
        if (file.ReadRecord(n, texts, sizeof texts) != sizeof texts) break;
        // Deleted and free records match no picture, whatever its name.
        if (!IsLiveRecord(texts)) continue;
        if (ReadRecordText(texts) != name) continue;
        lines.push_back({ReadRecordText(texts) + ": " + ReadRecordText(texts + kLinkTextOffset), n});
    }
}

void DeleteLinkRecord(HotspotRecordFile& file, std::uint32_t record) {
    file.MarkDeleted(record);
    file.Flush();
}
