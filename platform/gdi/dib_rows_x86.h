#pragma once
// The vector row loops; each is built for its own instruction set and is
// called only when the processor has that set.
#include "dib_rows.h"

namespace dib::x86 {

#if defined(__x86_64__) || defined(__i386__)
constexpr bool kBuilt = true;
bool HasAvx2();
bool HasAvx512();
void Row8Avx2(const std::uint8_t* in, int count, Pixel* out, const Pixel* palette, const std::uint8_t* planes,
              bool stream);
void Row24Avx2(const std::uint8_t* in, int count, Pixel* out, bool stream);
void Row8Avx512(const std::uint8_t* in, int count, Pixel* out, const Pixel* palette,
                const std::uint8_t* planes, bool stream);
void Row24Avx512(const std::uint8_t* in, int count, Pixel* out, bool stream);
void StoreFence();
#else
constexpr bool kBuilt = false;
#endif

}  // namespace dib::x86
