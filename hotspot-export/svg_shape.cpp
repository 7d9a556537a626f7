#include "svg_shape.h"

#include <algorithm>

#include "written_area.h"
#include "xml_output.h"

namespace {
QString Number(std::int64_t n) { return QString::number(n); }

void StartRect(QXmlStreamWriter& xml, std::int64_t x, std::int64_t y, std::int64_t width,
               std::int64_t height) {
    xml.writeStartElement("rect");
    xml.writeAttribute("x", Number(x));
    xml.writeAttribute("y", Number(y));
    xml.writeAttribute("width", Number(width));
    xml.writeAttribute("height", Number(height));
}
}  // namespace

void StartSvgShape(QXmlStreamWriter& xml, const Area& area, PictureSize picture) {
    const WrittenCoords coords(area);
    switch (area.shape) {
        case AreaShape::rect:
            // Too few numbers: a browser's map hits nothing, nor may this.
            if (coords.Numbers().size() < 4) {
                StartRect(xml, 0, 0, 0, 0);
                return;
            }
            StartRect(xml, coords.At(0), coords.At(1), std::int64_t{coords.At(2)} - coords.At(0),
                      std::int64_t{coords.At(3)} - coords.At(1));
            return;
        case AreaShape::circle:
            xml.writeStartElement("circle");
            xml.writeAttribute("cx", Number(coords.At(0)));
            xml.writeAttribute("cy", Number(coords.At(1)));
            // SVG refuses a negative radius; a browser's map hits nothing there.
            xml.writeAttribute("r", Number(std::max(coords.At(2), 0)));
            return;
        case AreaShape::poly:
            xml.writeStartElement("polygon");
            xml.writeAttribute("points", CoordsText(coords.Numbers(), ' '));
            return;
        case AreaShape::defaultArea:
            StartRect(xml, 0, 0, picture.width, picture.height);
            return;
    }
}
