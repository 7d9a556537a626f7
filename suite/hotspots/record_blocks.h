#pragma once
// The whole records of a hotspot file read a large block at a time. A read
// per record costs a system call per record: a 2 GiB file is eight million
// of them, where its records fit in two thousand blocks. Reads go through
// ReadAt, so a reader on another thread never moves the file's position.
#include <cstdint>
#include <vector>

#include "platform/core/file.h"

// Large enough that the calls vanish beside the copying, small enough to
// stay in the processor's cache while the records are looked at.
constexpr unsigned kRecordBlockBytes = 256 * 1024;

class RecordBlockReader {
   public:
    // The file must outlive the reader. At least one record a block.
    RecordBlockReader(const CFile& file, unsigned recordSize, unsigned blockBytes = kRecordBlockBytes);

    unsigned RecordSize() const { return m_recordSize; }
    std::uint32_t RecordsPerBlock() const { return m_perBlock; }
    // Record n whole, read with the block it starts if need be; null when
    // the file does not hold it whole. Valid until the next call.
    const std::uint8_t* Record(std::uint32_t n);
    // The first record from n on, before end, that is live (IsLiveRecord)
    // or that the file does not hold whole; end when there is none. Free
    // and deleted records are passed over a block at a time.
    std::uint32_t NextLive(std::uint32_t n, std::uint32_t end);

   private:
    // Makes the block hold record n if the file does; false when it does not.
    bool Hold(std::uint32_t n);

    const CFile& m_file;
    unsigned m_recordSize;
    std::uint32_t m_perBlock;
    std::vector<std::uint8_t> m_block;
    std::uint32_t m_first = 0;
    // Whole records in the block; fewer than m_perBlock where the file ends.
    std::uint32_t m_count = 0;
};
