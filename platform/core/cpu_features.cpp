#include "cpu_features.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned kOsxsave = 1u << 27;    // leaf 1, ecx
constexpr unsigned kAvx = 1u << 28;        // leaf 1, ecx
constexpr unsigned kAvx2 = 1u << 5;        // leaf 7, ebx
constexpr unsigned kAvx512F = 1u << 16;    // leaf 7, ebx
constexpr unsigned kAvx512Bw = 1u << 30;   // leaf 7, ebx
constexpr unsigned kAvx512Vbmi = 1u << 1;  // leaf 7, ecx
// Register state the system saves: SSE and AVX halves; then the mask and
// upper ZMM registers.
constexpr unsigned kXcrAvx = 0x6;
constexpr unsigned kXcrAvx512 = 0xE6;

CpuFeatures Ask() {
    CpuFeatures f;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid_max(0, nullptr) < 7) return f;
    __cpuid(1, eax, ebx, ecx, edx);
    if ((ecx & (kOsxsave | kAvx)) != (kOsxsave | kAvx)) return f;
    unsigned xcr = 0, xcrHigh = 0;
    __asm__ volatile("xgetbv" : "=a"(xcr), "=d"(xcrHigh) : "c"(0));
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    const bool avxState = (xcr & kXcrAvx) == kXcrAvx;
    const bool avx512State = (xcr & kXcrAvx512) == kXcrAvx512;
    f.avx2 = avxState && (ebx & kAvx2);
    f.avx512Vbmi = avx512State && (ebx & kAvx512F) && (ebx & kAvx512Bw) && (ecx & kAvx512Vbmi);
    return f;
}
#else
CpuFeatures Ask() { return {}; }
#endif

}  // namespace

const CpuFeatures& Cpu() {
    static const CpuFeatures features = Ask();
    return features;
}
