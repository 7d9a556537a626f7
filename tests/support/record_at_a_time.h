#pragma once
// The export's record source as it was before it read in blocks: a read per
// record, every record. The tests compare the block reads with it, and the
// benchmark measures beside it.
#include <string>

#include "hotspot-export/record_source.h"
#include "platform/core/file.h"
#include "suite/hotspots/record_file.h"

class RecordAtATime : public RecordSource {
   public:
    explicit RecordAtATime(unsigned size) : m_file(size) {}
    // Empty, or why the file cannot be read.
    std::string Open(const std::string& path) {
        CFileException error;
        return m_file.OpenForReading(path, &error) ? std::string() : error.GetErrorMessage();
    }
    std::uint32_t RecordCount() override { return m_file.RecordCount(); }
    unsigned TrailingBytes() override { return m_file.TrailingBytes(); }
    unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned size) override {
        return m_file.ReadRecord(n, record, size);
    }

   private:
    HotspotRecordFile m_file;
};
