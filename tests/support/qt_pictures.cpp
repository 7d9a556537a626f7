/*
 * Makes small picture files in memory: Qt encodes the formats it can write, the GIF is assembled
 * by hand, and a PNG can be cut short after encoding. QtPictureFile paints with TestPictureColour,
 * so a test can work out the colour expected at a position without keeping the source picture.
 */
#include "qt_pictures.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

#include "platform/gdi/image_file_qt.h"

std::uint32_t TestPictureColour(int x, int y) {
    // Each product wraps at 256: (40, 2) gives 280 & 0xFF = 0x18 and 10 = 0x0A, so 0x180A40.
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}

PictureBytes QtPictureFile(const char* format, int width, int height, bool mono) {
    QImage image(width, height, mono ? QImage::Format_Mono : QImage::Format_RGB32);
    if (mono)
        image.fill(0);
    else
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | TestPictureColour(x, y));
    QByteArray bytes;
    QBuffer out(&bytes);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, format)) return {};
    return PictureBytes(bytes.begin(), bytes.end());
}

PictureBytes PngWithoutPixels(PictureBytes png) {
    static constexpr char kPixelChunk[] = "IDAT";
    const auto at = std::search(png.begin(), png.end(), kPixelChunk, kPixelChunk + 4);
    // The chunk's four-letter type stays and its data goes; without a match nothing is erased.
    png.erase(at == png.end() ? at : at + 4, png.end());
    return png;
}

PictureBytes GifFile(int width, int height) {
    const auto lo = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    // GIF stores sizes low byte first: 300 becomes 0x2C, 0x01.
    const auto hi = [](int v) { return static_cast<std::uint8_t>(v >> 8); };
    PictureBytes gif = {'G', 'I', 'F', '8', '9', 'a', lo(width), hi(width), lo(height), hi(height),
                        // A table of two colours, black and white.
                        0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                        // One image of one pixel at the top left.
                        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
                        // Its pixel, LZW-coded with 2-bit codes, and the end.
                        0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return gif;
}

std::uint32_t PixelOf(const CImage& image, int x, int y) { return QtImageOf(image).pixel(x, y); }
