// Our PNG files, read back by Qt's decoder, hold exactly the pixels written,
// and the icons' files are small.
#include "tools/art/png_writer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/icons.h"

namespace {

struct PngCase {
    const char* what;
    int width, height;
    std::vector<std::uint32_t> pixels;
};

// Alpha runs from 0x40 to 0xFF, so no pixel is wholly clear, and neighbours differ. At (27, 3) the
// sum 192 wraps to 0, which gives 0x401B0318.
std::vector<std::uint32_t> Pattern(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(std::uint32_t(0x40 + (x * 7 + y) % 0xC0) << 24 | std::uint32_t(x & 0xFF) << 16 |
                             std::uint32_t(y & 0xFF) << 8 | std::uint32_t((x ^ y) & 0xFF));
    return pixels;
}

// A file Qt refuses leaves a null image, which the callers' size assertions catch. ARGB32 keeps
// colour unmultiplied by alpha, so nearly clear pixels can be compared exactly.
QImage Decode(const std::vector<std::uint8_t>& png) {
    QImage image;
    image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(PngWriter, QtReadsBackEveryPixel) {
    // A stored deflate block holds at most 65,535 bytes. With one filter byte a row, 200 x 120
    // makes 120 * 801 = 96,120 bytes, and the single row of 20,000 pixels makes 80,001, so both
    // must cross a block boundary.
    const PngCase cases[] = {
        {"one opaque pixel", 1, 1, {0xFF123456}},
        {"alpha kept apart from colour",
         3,
         2,
         {0xFFFF0000, 0x80FF0000, 0x00000000, 0x01020304, 0xFE00FF00, 0x7F0000FF}},
        {"more rows than one stored block holds", 200, 120, Pattern(200, 120)},
        {"a row longer than a stored block", 20000, 1, Pattern(20000, 1)},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = Decode(EncodePng(c.width, c.height, c.pixels));
        // The size is asserted first because the loops below read the decoded image at positions
        // taken from the case.
        ASSERT_EQ(image.width(), c.width);
        ASSERT_EQ(image.height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(image.pixel(x, y), c.pixels[static_cast<std::size_t>(y) * c.width + x])
                    << x << "," << y;
    }
}

// Every icon the build writes: its file holds the drawn pixels, compressed.
// Stored without compression a 256-pixel icon takes 262,488 bytes.
TEST(PngWriter, ThemeIconsKeepTheirPixelsInSmallFiles) {
    constexpr std::size_t kChunks = 256;  // the signature and the chunks around the pixel data
    for (const char* name : {"quorlin2", "quorlin4", "quorlin3", "pavek2", "morvist", "zephanel", "orbeline",
                             "tressald", "hotspot-studio", "suite-launcher"})
        for (const int size : {16, 32, 48, 256}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size));
            const IconArt icon = DrawIcon(name, size);
            const std::vector<std::uint8_t> png = EncodePng(size, size, icon.pixels);
            // The size of pixels counts pixels of four bytes each: at 256 the limit is 65,536 +
            // 256 = 65,792 bytes against 262,144 raw.
            EXPECT_LT(png.size(), icon.pixels.size() + kChunks)
                << "a quarter of the raw pixels' bytes at most";
            const QImage image = Decode(png);
            ASSERT_EQ(image.size(), QSize(size, size));
            std::vector<std::uint32_t> decoded;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) decoded.push_back(image.pixel(x, y));
            EXPECT_EQ(decoded, icon.pixels);
        }
}

TEST(PngWriter, RefusesPixelsThatDoNotFitTheSize) {
    // Three pixels cannot fill 2 x 2. In the second call the empty list does match 0 x 1, so the
    // zero width itself has to be refused.
    EXPECT_THROW(EncodePng(2, 2, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(EncodePng(0, 1, {}), std::invalid_argument);
}

}  // namespace
