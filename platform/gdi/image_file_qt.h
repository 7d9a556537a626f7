#pragma once
// A decoded picture for code that shows it with Qt.
#include <QImage>

#include "image_file.h"

struct CImage::Impl {
    QImage image;
};

// Null for a null picture.
QImage QtImageOf(const CImage& image);
