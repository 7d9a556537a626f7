#include "platform/core/startup_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool HugePagesCanBeAdvised() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// The "THPeligible" figure of the mapping that holds the address; -1 when
// none is found.
int HugePageEligibility(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("THPeligible:", 0) == 0) return std::stoi(line.substr(12));
    }
    return -1;
}

// A window's backing store, allocated after the start, lies in heap that the
// system may back with huge pages, not in a mapping of its own.
TEST(StartupHeapTest, ABackingStoreSizedBlockComesFromHugePages) {
    if (!kHeapIsTheSystems) GTEST_SKIP() << "the sanitizers' heap is left alone";
    if (!HugePagesCanBeAdvised()) GTEST_SKIP() << "huge pages are off on this system";
    ASSERT_TRUE(GrowHeapOntoHugePages());
    void* store = std::malloc(std::size_t{640} * 499 * 4);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(HugePageEligibility(store), 1);
    std::free(store);
}

}  // namespace
