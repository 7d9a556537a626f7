#pragma once
// Integers stored least significant byte first, as every file the suite
// reads holds them. Byte by byte, so that neither alignment nor the host's
// byte order matters.
#include <cstdint>

namespace little_endian {

inline std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }

inline void WriteU32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void WriteI32(std::uint8_t* p, std::int32_t value) { WriteU32(p, static_cast<std::uint32_t>(value)); }

}  // namespace little_endian
