#pragma once
// Runs the DIB row loops of one set for the length of a scope, so that a
// test can draw with every set the processor has, the portable one first.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/dib_rows.h"

namespace row_test {

class ScopedRowKernels {
   public:
    explicit ScopedRowKernels(dib::RowKernelSet set)
        : m_trace(__FILE__, __LINE__, dib::RowKernelSetName(set)) {
        dib::ForceRowKernels(set);
    }
    ~ScopedRowKernels() { dib::ResetRowKernels(); }
    ScopedRowKernels(const ScopedRowKernels&) = delete;
    ScopedRowKernels& operator=(const ScopedRowKernels&) = delete;

   private:
    testing::ScopedTrace m_trace;
};

inline std::string SetName(const testing::TestParamInfo<dib::RowKernelSet>& info) {
    return dib::RowKernelSetName(info.param);
}

}  // namespace row_test
