// The features asked of the processor itself are those the compiler's own
// check finds, register state saved by the system included.
#include "platform/core/cpu_features.h"

#include <gtest/gtest.h>

TEST(CpuFeatures, AgreeWithTheCompilersCheck) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    EXPECT_EQ(Cpu().avx2, __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(Cpu().avx512Vbmi, __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                    __builtin_cpu_supports("avx512vbmi"));
#else
    EXPECT_FALSE(Cpu().avx2);
    EXPECT_FALSE(Cpu().avx512Vbmi);
#endif
}
