#pragma once
// hotspot-export's output read back with Qt's own JSON and XML readers.
// A reader that meets what it cannot read fails the test.
#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "samples.h"

Pics ParseJson(const QByteArray& text);
// Areas carry no record number: index stays 0.
Pics ParseHtml(const QByteArray& text);

struct SvgPic {
    Pic pic;
    std::string imageHref;
    std::int64_t width = 0;
    std::int64_t height = 0;
};
std::vector<SvgPic> ParseSvg(const QByteArray& text);
// The responsive map: per picture its <img> (src, alt as the title, width
// and height) and the areas of the <svg> over it, back in the map's order
// (data-area); an unlinked area's text is its aria-label. `default` reads
// as the rectangle over the picture it is drawn as.
std::vector<SvgPic> ParseResponsive(const QByteArray& text);
