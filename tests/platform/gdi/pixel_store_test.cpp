#include "platform/gdi/pixel_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/huge_pages.h"

namespace {

// A window's surface made again at each step of a resize takes the pixels
// the last one gave back: still every pixel is the fill asked for, black
// included, which fresh pages from the system would have given for nothing.
TEST(PixelStoreTest, AStoreOnPixelsGivenBackHoldsOnlyItsFill) {
    ReleaseSpareHugePages();
    const std::size_t count = 1500 * 1100;  // over 6 MB
    for (Pixel fill : {Pixel{0}, Pixel{0xFFFFFF}, Pixel{0x123456}}) {
        const Pixel* given = nullptr;
        {
            PixelStore old(count, 0xABCDEF);
            given = old.data();
        }
        PixelStore store(count - 1000, fill);
        ASSERT_EQ(store.data(), given) << "the pixels given back were not taken again";
        EXPECT_TRUE(std::all_of(store.data(), store.data() + store.size(), [&](Pixel p) { return p == fill; }))
            << std::hex << fill;
    }
}

}  // namespace
