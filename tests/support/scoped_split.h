#pragma once
// Splits every row-parallel draw and every large read into `parts` parts
// for the length of a scope, whatever the work's size and the pool's.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/work_pool.h"

namespace split_test {

class ScopedSplit {
   public:
    explicit ScopedSplit(unsigned parts) : m_trace(__FILE__, __LINE__, std::to_string(parts) + " parts") {
        work::ForceSplit(0, parts);
    }
    ~ScopedSplit() { work::ResetSplit(); }
    ScopedSplit(const ScopedSplit&) = delete;
    ScopedSplit& operator=(const ScopedSplit&) = delete;

   private:
    testing::ScopedTrace m_trace;
};

}  // namespace split_test
