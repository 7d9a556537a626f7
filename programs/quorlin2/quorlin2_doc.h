#pragma once
// The document of the rectangle hotspot editor: the picture, and the
// hotspots of every picture in "IMAGLINK.DAT", worked on one record at a
// time (the current record).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/geometry.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/rect_record.h"
#include "suite/linkdialogs/link_document.h"
#include "suite/picture/picture_doc.h"

enum class HotspotMode : std::int32_t { define = 0, test = 1 };

class CQuorlin2Doc : public CPictureDoc, public CLinkDocument {
   public:
    CQuorlin2Doc();
    ~CQuorlin2Doc() override;

    void ResetRecord();
    // Writes the current record: over the record being edited, else into the
    // first free record, else at the end. False (with a message, the current
    // record kept) when the file fails.
    bool SaveRecord();
    void LoadRecord(std::uint32_t n);

    CRect GetHotspotRect() const;
    void SetHotspotRect(const CRect& rect);
    std::string GetLinkText() const;
    void SetLinkText(const std::string& text);
    std::string GetPictureName() const;
    void SetPictureName(const std::string& name);
    // Saving and editing need the data file.
    bool HasLinkFile() const { return m_file.IsOpen(); }

    HotspotRecordFile* GetLinkFile() override { return m_file.IsOpen() ? &m_file : nullptr; }
    std::string GetLinkTitle() const override { return GetTitle(); }

    std::array<std::uint8_t, rect_hotspots::kRecordSize> m_record{};
    bool m_hotspotDefined = false;
    HotspotMode m_mode = HotspotMode::define;
    bool m_hasRecords = false;
    std::optional<std::uint32_t> m_recordBeingEdited;

   protected:
    void ResetHotspotState() override;

   private:
    void OpenLinkFile();
    HotspotRecordFile m_file{rect_hotspots::kRecordSize};
};
