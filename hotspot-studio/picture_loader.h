#pragma once
// The picture under the hotspots: BMP through the suite's DIB library, as
// the editors show it; PNG and JPEG through Qt.
#include <QImage>
#include <string>

#include "platform/core/memory_block.h"

// A null image, with the reason, when the file is no picture we can show.
QImage LoadPicture(const std::string& path, std::string* error);
// A packed DIB's pixels as an image (through a drawing surface, so the
// pixels are those the editors draw).
QImage DibToImage(DibHandle dib);
