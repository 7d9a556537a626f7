#include "picture_loader.h"

#include <QImageReader>
#include <cstring>

#include "platform/core/file.h"
#include "platform/gdi/surface.h"
#include "suite/dib/dib.h"

QImage DibToImage(DibHandle dib) {
    const void* header = MemLock(dib);
    const int width = DibPixelWidth(header), height = DibPixelHeight(header);
    MemUnlock(dib);
    if (width <= 0 || height <= 0) return {};
    Surface surface(width, height);
    CDC dc(&surface, surface.Bounds());
    const CRect all{0, 0, width, height};
    if (DrawDib(&dc, &all, dib, &all, nullptr) == 0) return {};
    // Both hold 0xFFRRGGBB in a 32-bit word per pixel.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), surface.Row(y), static_cast<std::size_t>(width) * sizeof(Pixel));
    return image;
}

QImage LoadPicture(const std::string& path, std::string* error) {
    CFile file;
    CFileException failure;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &failure)) {
        if (error) *error = failure.GetErrorMessage();
        return {};
    }
    char mark[2] = {};
    const bool bmp = file.Read(mark, 2) == 2 && mark[0] == 'B' && mark[1] == 'M';
    if (bmp) {
        file.SeekToBegin();
        DibHandle dib = nullptr;
        try {
            dib = LoadDibFromFile(file);
        } catch (const CFileException& e) {
            if (error) *error = e.GetErrorMessage();
            return {};
        }
        QImage image = dib ? DibToImage(dib) : QImage();
        if (dib) MemFree(dib);
        if (image.isNull() && error) *error = path + " is not a picture that can be shown.";
        return image;
    }
    file.Close();
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull() && error) *error = path + ": " + reader.errorString().toStdString();
    return image;
}
