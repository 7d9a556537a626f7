#pragma once
// Row loops for the depths large pictures come in (8-bit palette, 24-bit),
// in portable C++ and, where the processor has them, in AVX2 or AVX-512.
// The set is chosen once from what the processor reports; every set gives
// the same pixels as the portable one.
#include <cstdint>
#include <vector>

#include "color.h"

namespace dib {

// `planes` holds byte k of every palette entry at [k * 256 + index], for
// loops that look colours up by byte shuffles. With `stream`, the pixels go
// past the caches (the target is larger than they are); EndStreamedRows()
// must follow the last such row.
using Row8Kernel = void (*)(const std::uint8_t* in, int count, Pixel* out, const Pixel* palette,
                            const std::uint8_t* planes, bool stream);
using Row24Kernel = void (*)(const std::uint8_t* in, int count, Pixel* out, bool stream);

enum class RowKernelSet { portable, avx2, avx512 };

struct RowKernels {
    RowKernelSet set;
    Row8Kernel row8;
    Row24Kernel row24;
};

// The set in use: the best this processor runs, unless a test forced one.
const RowKernels& ChosenRowKernels();
// Every set this processor runs, portable first.
std::vector<RowKernelSet> SupportedRowKernelSets();
const RowKernels& RowKernelsOf(RowKernelSet set);
const char* RowKernelSetName(RowKernelSet set);
// Test seam: makes ChosenRowKernels() return `set` (which must be supported);
// ResetRowKernels() goes back to the processor's best.
void ForceRowKernels(RowKernelSet set);
void ResetRowKernels();

void BuildPalettePlanes(const Pixel* palette, std::uint8_t* planes);
void EndStreamedRows();

}  // namespace dib
