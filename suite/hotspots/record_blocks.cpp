/*
 * Answers from one buffered block, which Hold refills whenever the wanted record is not in it. A
 * refill starts at that record, so a walk upward reads whole blocks, while a step back before the
 * block costs a fresh read.
 */
#include "record_blocks.h"

#include <algorithm>

#include "record_file.h"

RecordBlockReader::RecordBlockReader(const CFile& file, unsigned recordSize, unsigned blockBytes)
    : m_file(file), m_recordSize(recordSize), m_perBlock(std::max(1u, blockBytes / recordSize)) {
    m_block.resize(std::size_t{m_perBlock} * m_recordSize);
}

bool RecordBlockReader::Hold(std::uint32_t n) {
    if (n >= m_first && n - m_first < m_count) return true;
    const unsigned got =
        m_file.ReadAt(m_block.data(), static_cast<unsigned>(m_block.size()), std::uint64_t{n} * m_recordSize);
    m_first = n;
    // Division drops a partial record at the file's end: 2500 bytes read at size 1060 hold 2
    // records.
    m_count = got / m_recordSize;
    return m_count > 0;
}

const std::uint8_t* RecordBlockReader::Record(std::uint32_t n) {
    if (!Hold(n)) return nullptr;
    return m_block.data() + std::size_t{n - m_first} * m_recordSize;
}

std::uint32_t RecordBlockReader::NextLive(std::uint32_t n, std::uint32_t end) {
    while (n < end) {
        // An n below end that Record cannot supply is how the caller learns the file ended early.
        if (!Hold(n)) return n;
        const std::uint32_t stop =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(end, std::uint64_t{m_first} + m_count));
        const std::uint8_t* record = m_block.data() + std::size_t{n - m_first} * m_recordSize;
        for (; n < stop; ++n, record += m_recordSize)
            // The zero byte of a free record is the common case: one compare.
            if (record[0] != 0 && IsLiveRecord(record)) return n;
        // A short block ends where the file's whole records end.
        if (m_count < m_perBlock && n < end) return n;
    }
    return end;
}
