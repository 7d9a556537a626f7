#pragma once
// The picture under the hotspots, loaded by the suite's picture module: BMP
// through the DIB library, as the editors show it; PNG, JPEG and the other
// formats Qt reads, through Qt.
#include <QImage>
#include <string>

// A null image, with the reason, when the file is no picture we can show.
QImage LoadPicture(const std::string& path, std::string* error);
