#pragma once
// Reads a hotspot file through the editors' shared record file code.
#include <string>

#include "record_source.h"
#include "suite/hotspots/record_file.h"

class FileRecordSource : public RecordSource {
   public:
    explicit FileRecordSource(unsigned recordSize) : m_file(recordSize) {}
    // Empty when the file is open for reading; else why not, in a sentence.
    std::string Open(const std::string& path);

    std::uint32_t RecordCount() override { return m_file.RecordCount(); }
    unsigned TrailingBytes() override { return m_file.TrailingBytes(); }
    unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned recordSize) override {
        return m_file.ReadRecord(n, record, recordSize);
    }

   private:
    HotspotRecordFile m_file;
};
