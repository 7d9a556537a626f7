#pragma once
// Reads a hotspot file through the editors' shared record file code.
#include <string>

#include "record_source.h"
#include "suite/hotspots/record_blocks.h"
#include "suite/hotspots/record_file.h"

// Read a block at a time: both reads of a file pass over its free and
// deleted records without a system call each.
class FileRecordSource : public RecordSource {
   public:
    explicit FileRecordSource(unsigned recordSize)
        : m_file(recordSize), m_blocks(m_file.File(), recordSize) {}
    // Empty when the file is open for reading; else why not, in a sentence.
    std::string Open(const std::string& path);

    std::uint32_t RecordCount() override { return m_file.RecordCount(); }
    unsigned TrailingBytes() override { return m_file.TrailingBytes(); }
    unsigned ReadRecord(std::uint32_t n, std::uint8_t* record, unsigned recordSize) override;
    std::uint32_t FirstMaybeLive(std::uint32_t n, std::uint32_t end) override {
        return m_blocks.NextLive(n, end);
    }
    const std::uint8_t* HeldRecord(std::uint32_t n, unsigned size) override {
        return size <= m_blocks.RecordSize() ? m_blocks.Record(n) : nullptr;
    }

   private:
    HotspotRecordFile m_file;
    RecordBlockReader m_blocks;
};
