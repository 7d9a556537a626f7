#pragma once
// A hotspot file of many records, free but for a few: made with ftruncate,
// so hundreds of megabytes cost nothing on disk and the holes read as the
// zero bytes of free records.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sparse_records {

using Bytes = std::vector<std::uint8_t>;
// Record number and its bytes.
using Placed = std::vector<std::pair<std::uint64_t, Bytes>>;

// `count` whole records of `size` bytes, then `torn` bytes of a record cut short.
inline void Write(const std::filesystem::path& path, unsigned size, std::uint64_t count,
                  const Placed& records, unsigned torn = 0) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make " + path.string());
    bool ok = ::ftruncate(fd, static_cast<off_t>(count * size + torn)) == 0;
    for (const auto& [n, bytes] : records)
        ok = ok && ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(n * size)) ==
                       static_cast<ssize_t>(bytes.size());
    if (torn > 0) {
        const Bytes piece(torn, 'x');
        ok = ok &&
             ::pwrite(fd, piece.data(), torn, static_cast<off_t>(count * size)) == static_cast<ssize_t>(torn);
    }
    ::close(fd);
    if (!ok) throw std::runtime_error("cannot write " + path.string());
}

// Every whole record, read one at a time from the start, as the tools read
// before they read in blocks; `take` gets each number and its bytes.
template <class Take>
void EachRecord(const std::filesystem::path& path, unsigned size, Take take) {
    std::ifstream in(path, std::ios::binary);
    Bytes record(size);
    for (std::uint64_t n = 0; in.read(reinterpret_cast<char*>(record.data()), size); ++n) take(n, record);
}

// A hash of a file's bytes, eight at a time: enough to tell a file written
// into from one left alone.
inline std::uint64_t Hash(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint64_t> block(1 << 17);
    std::uint64_t h = 1469598103934665603ull, at = 0;
    for (;;) {
        in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * 8));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        // The tail of a short read is zeroed, and the length is mixed in below.
        std::fill(reinterpret_cast<char*>(block.data()) + got,
                  reinterpret_cast<char*>(block.data() + block.size()), 0);
        for (std::size_t i = 0; i < (got + 7) / 8; ++i) h = (h ^ block[i]) * 1099511628211ull + (at + i);
        at += got;
    }
    return h ^ at;
}

}  // namespace sparse_records
