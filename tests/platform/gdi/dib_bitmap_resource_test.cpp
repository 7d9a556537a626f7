// Bitmap resources decode as Qt decodes the same .BMP file.
#include <gtest/gtest.h>

#include "platform/core/resources.h"
#include "platform/gdi/bitmap_resource.h"
#include "tests/support/bmp_samples.h"
#include "tests/support/qt_bmp_reference.h"

namespace {

// Registers sample .BMP files under numbers around this one, loads them as bitmaps and checks the
// pixels against Qt's decoding, or checks that loading fails.
constexpr int kFirstId = 9000;

TEST(LoadBitmapResource, DecodesEveryUsablePictureAsQtDoes) {
    const auto samples = bmp_test::UsableSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto& s = samples[i];
        const int id = kFirstId + static_cast<int>(i);
        RegisterBitmapResource(id, s.file.data(), s.file.size());
        CBitmap bitmap;
        ASSERT_TRUE(LoadBitmapResource(id, &bitmap)) << s.name;
        const Surface expected = DecodeBmpWithQt(s.ForQt());
        const Surface& got = bitmap.GetSurface();
        // The sizes must agree before the pixels are compared, since std::equal reads as many
        // pixels from expected as got holds.
        ASSERT_EQ(got.Width(), expected.Width()) << s.name;
        ASSERT_EQ(got.Height(), expected.Height()) << s.name;
        EXPECT_TRUE(std::equal(got.Data(), got.Data() + got.Width() * got.Height(), expected.Data()))
            << s.name;
    }
}

TEST(LoadBitmapResource, MissingOrUnusableGivesFalse) {
    CBitmap bitmap;
    // 8999 lies between the two ranges of numbers registered here.
    EXPECT_FALSE(LoadBitmapResource(kFirstId - 1, &bitmap));
    const auto samples = bmp_test::UnusableSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Counts down from 8900, away from the usable pictures.
        const int id = kFirstId - 100 - static_cast<int>(i);
        RegisterBitmapResource(id, samples[i].file.data(), samples[i].file.size());
        EXPECT_FALSE(LoadBitmapResource(id, &bitmap)) << samples[i].name;
    }
    // The same bitmap went through each failed load and must still be empty.
    EXPECT_FALSE(bitmap.IsCreated());
}

}  // namespace
