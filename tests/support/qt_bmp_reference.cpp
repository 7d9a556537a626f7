/*
 * Lets Qt decode the BMP, converts the result to 32-bit pixels and copies them row by row, so the
 * two images' strides need not agree.
 */
#include "qt_bmp_reference.h"

#include <QImage>
#include <cstring>

Surface DecodeBmpWithQt(const std::vector<std::uint8_t>& file) {
    const QImage decoded = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    if (decoded.isNull()) return Surface();
    const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
    Surface out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(out.Row(y), rgb.constScanLine(y), sizeof(Pixel) * rgb.width());
    return out;
}
