// Reading a .BMP file into one block: checks that need no memory first,
// then the reads straight into the block, then the picture's own checks.
#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "dib.h"
#include "platform/core/work_pool.h"
#include "platform/gdi/dib_format.h"

namespace {

constexpr unsigned kFileHeaderBytes = 14;
constexpr std::uint16_t kBitmapMark = 0x4D42;  // "BM"
// One read call carries the whole picture, and its count is 32 bits wide.
constexpr std::uint64_t kMaxFileBytes = 0xFFFFFFFFu;

// Frees the block on every way out unless the block is handed on.
class BlockGuard {
   public:
    explicit BlockGuard(MemHandle h) : m_h(h), m_p(MemLock(h)) {}
    ~BlockGuard() {
        MemUnlock(m_h);
        if (m_h && !m_kept) MemFree(m_h);
    }
    BlockGuard(const BlockGuard&) = delete;
    BlockGuard& operator=(const BlockGuard&) = delete;
    void* Data() const { return m_p; }
    MemHandle Keep() {
        m_kept = true;
        return m_h;
    }

   private:
    MemHandle m_h;
    void* m_p;
    bool m_kept = false;
};

// Copying from the system's cache runs at one core's pace, so a large file
// is read by several threads at once, each into its own huge pages (and so
// faulting them in on its own core). Still a copy: the picture never
// changes with its file. True when every byte asked for was there.
constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

bool ReadInParts(CFile& file, std::uint8_t* out, unsigned count) {
    const std::size_t chunks = (std::size_t{count} + kChunkBytes - 1) / kChunkBytes;
    const unsigned parts = work::PartsFor(count, chunks);
    if (parts <= 1) return file.Read(out, count) == count;
    const std::uint64_t start = file.GetPosition();
    std::vector<char> whole(parts, 0);
    std::vector<std::exception_ptr> errors(parts);
    work::RunParts(parts, [&](unsigned part) {
        const std::size_t begin =
            std::min<std::size_t>(work::PartBegin(chunks, parts, part) * kChunkBytes, count);
        const std::size_t end =
            std::min<std::size_t>(work::PartBegin(chunks, parts, part + 1) * kChunkBytes, count);
        const auto want = static_cast<unsigned>(end - begin);
        try {
            whole[part] = file.ReadAt(out + begin, want, start + begin) == want;
        } catch (...) {
            errors[part] = std::current_exception();
        }
    });
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    file.Seek(static_cast<std::int64_t>(start + count), CFile::begin);  // where one read would have left it
    return std::all_of(whole.begin(), whole.end(), [](char ok) { return ok != 0; });
}

}  // namespace

bool IsDibFile(CFile& file) {
    std::uint8_t mark[2];
    file.SeekToBegin();
    const bool dib = file.Read(mark, sizeof mark) == sizeof mark && dib::ReadU16(mark) == kBitmapMark;
    file.SeekToBegin();
    return dib;
}

std::optional<CSize> ReadDibFileSize(CFile& file) {
    // The file header, then at most the largest header, masks and table.
    std::uint8_t bytes[kFileHeaderBytes + dib::kV5HeaderBytes + dib::kMaskTripleBytes +
                       dib::kMaxColorTableEntries * dib::kInfoEntryBytes];
    file.SeekToBegin();
    const unsigned got = file.Read(bytes, sizeof bytes);
    if (got < kFileHeaderBytes || dib::ReadU16(bytes) != kBitmapMark) return std::nullopt;
    const std::optional<dib::Format> format =
        dib::ParseDibHeader(bytes + kFileHeaderBytes, got - kFileHeaderBytes);
    if (!format) return std::nullopt;
    return CSize{format->width, format->height};
}

DibHandle LoadDibFromFile(CFile& file) {
    const std::uint64_t length = file.GetLength();
    std::uint8_t header[kFileHeaderBytes];
    if (file.Read(header, kFileHeaderBytes) != kFileHeaderBytes) return nullptr;
    if (dib::ReadU16(header) != kBitmapMark) return nullptr;
    if (length < kFileHeaderBytes + dib::kCoreHeaderBytes || length > kMaxFileBytes) return nullptr;

    // Every byte is read or cleared here: a large block need not be cleared
    // first.
    MemHandle h = MemAllocForOverwrite(static_cast<std::size_t>(length));
    if (!h) return nullptr;
    BlockGuard block(h);
    const auto want = static_cast<unsigned>(length - kFileHeaderBytes);
    auto* bytes = static_cast<std::uint8_t*>(block.Data());
    std::memset(bytes + want, 0, MemSize(h) - want);
    if (!ReadInParts(file, bytes, want)) return nullptr;
    // Judged on the bytes read, not on the zeros that end the block.
    if (!dib::ParseDib(block.Data(), want)) return nullptr;
    return block.Keep();
}
