// Reading a .BMP file into one block: checks that need no memory first,
// then one read straight into the block, then the picture's own checks.
#include "dib.h"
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

}  // namespace

DibHandle LoadDibFromFile(CFile& file) {
    const std::uint64_t length = file.GetLength();
    std::uint8_t header[kFileHeaderBytes];
    if (file.Read(header, kFileHeaderBytes) != kFileHeaderBytes) return nullptr;
    if (dib::ReadU16(header) != kBitmapMark) return nullptr;
    if (length < kFileHeaderBytes + dib::kCoreHeaderBytes || length > kMaxFileBytes) return nullptr;

    MemHandle h = MemAlloc(static_cast<std::size_t>(length));
    if (!h) return nullptr;
    BlockGuard block(h);
    const auto want = static_cast<unsigned>(length - kFileHeaderBytes);
    if (file.Read(block.Data(), want) != want) return nullptr;
    // Judged on the bytes read, not on the zeros that end the block.
    if (!dib::ParseDib(block.Data(), want)) return nullptr;
    return block.Keep();
}
