#pragma once
// The document of the polygon hotspot editor: the picture, the current
// polygon hotspot with its region, the interaction state the view works in,
// and "POLYHOTS.DAT", where every saved hotspot of every picture is one
// record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/region.h"
#include "suite/hotspots/polygon_record.h"
#include "suite/hotspots/record_file.h"
#include "suite/linkdialogs/link_document.h"
#include "suite/picture/picture_doc.h"

enum class HotspotMode { none, define, test };

class CQuorlin4Doc : public CPictureDoc, public CLinkDocument {
   public:
    CQuorlin4Doc();
    ~CQuorlin4Doc() override;

    void ResetCurrentHotspot();
    // Writes the current hotspot over the record being edited, else into
    // the first free record (the mode stays), else at the end (the mode
    // goes to none), and flushes. False, with a message and the hotspot
    // kept, when the file fails.
    bool SaveCurrentHotspot();
    // Record k as the file holds it, or nothing (with a message) when the
    // file fails.
    std::optional<polygon_hotspots::PolygonHotspotRecord> ReadRecord(std::uint32_t k);

    // Saving and editing need the data file.
    bool HasLinkFile() const { return m_file.IsOpen(); }
    HotspotRecordFile* GetLinkFile() override { return m_file.IsOpen() ? &m_file : nullptr; }
    std::string GetLinkTitle() const override { return GetTitle(); }

    polygon_hotspots::PolygonHotspotRecord m_current;
    std::unique_ptr<CRgn> m_region;
    bool m_regionValid = false;
    HotspotMode m_mode = HotspotMode::none;
    bool m_defining = false;
    bool m_pictureLoaded = false;
    std::optional<std::uint32_t> m_editRecord;

   protected:
    void ResetHotspotState() override;

   private:
    void OpenLinkFile();
    HotspotRecordFile m_file{polygon_hotspots::kRecordSize};
};
