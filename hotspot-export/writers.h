#pragma once
// The three web forms of the hotspots, as UTF-8 text ending in a newline.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "hotspots.h"

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// `<map>` elements in XHTML-compatible markup, one after the other.
QByteArray WriteHtml(const HotspotExport& data);
QByteArray WriteJson(const HotspotExport& data);
// One SVG: a nested <svg> per picture, stacked top to bottom; sizes has one
// entry per picture.
QByteArray WriteSvg(const HotspotExport& data, const std::vector<PictureSize>& sizes);

// A record's text as XML may hold it: bytes that are not UTF-8 and
// characters XML forbids become U+FFFD.
QString XmlSafeText(const std::string& text);
