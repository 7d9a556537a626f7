#pragma once
// Raster operations on whole 32-bit pixels: every colour bit is combined
// independently, the alpha byte stays opaque.
#include <cstdint>

#include "color.h"

namespace gdi {

// The truth table of a ternary operation: result bit for (p, s, d) is
// bit (p << 2 | s << 1 | d).
constexpr std::uint8_t RopTable(std::uint32_t rop) { return static_cast<std::uint8_t>(rop >> 16); }
constexpr bool RopUsesPattern(std::uint8_t t) { return ((t >> 4) & 0x0F) != (t & 0x0F); }
constexpr bool RopUsesSource(std::uint8_t t) { return ((t >> 2) & 0x33) != (t & 0x33); }
constexpr bool RopUsesDest(std::uint8_t t) { return ((t >> 1) & 0x55) != (t & 0x55); }

// A binary operation (R2_BLACK .. R2_WHITE) as the ternary table that
// ignores the source.
std::uint8_t Rop2Table(int rop2);

Pixel EvalRop3(std::uint8_t table, Pixel p, Pixel s, Pixel d);
Pixel EvalRop2(int rop2, Pixel pen, Pixel d);

// A binary operation with its pen fixed, made once per figure: each colour
// bit of the result is then a constant, the destination's bit or its
// inverse, so a pixel costs two logic operations.
class PenRop {
   public:
    PenRop(int rop2, Pixel pen);
    Pixel operator()(Pixel d) const { return m_whereZero ^ (d & m_flip); }

   private:
    Pixel m_whereZero;  // the result over a destination of 0
    Pixel m_flip;       // the bits a destination's 1 changes
};

// Combines one row in place: dst[i] = op(pattern[(phase + i) & 7], src[i], dst[i]).
// `src` may be null when the operation ignores it; it may equal `dst` or
// overlap it as for memmove.
using RopRowFn = void (*)(std::uint8_t table, Pixel* dst, const Pixel* src, const Pixel* pattern8, int phase,
                          int count);

// Picks the row loop once per call: dedicated loops for the common
// operations, the generic bitwise evaluator for the rest.
RopRowFn ChooseRopRow(std::uint8_t table);

// The masked copy (0xAC) has a wide kernel chosen at run time where the CPU
// has AVX2, and a portable twin that gives the same pixels everywhere;
// both are reachable so that tests can hold one against the other.
bool HasWideRopKernel();
RopRowFn PortablePatSelectRow();
RopRowFn WidePatSelectRow();

}  // namespace gdi
