#include "tools/art/png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <limits>
#include <stdexcept>

namespace {
// Qt's scale for PNG: 0 is zlib's strongest compression. The icons are
// written once a build, so the few milliseconds more are well spent.
constexpr int kSmallest = 0;
}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("PNG size does not match its pixels");
    // Format_ARGB32 is a native 0xAARRGGBB word, not premultiplied: the
    // pixels as they are, read in place.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kSmallest);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode a PNG: " + writer.errorString().toStdString());
    return {bytes.begin(), bytes.end()};
}
