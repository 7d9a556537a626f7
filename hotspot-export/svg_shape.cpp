/*
 * Turns an area's shape and numbers into an SVG element through XmlMarkup. The numbers come from
 * WrittenCoords, which has already ordered a rectangle's corners and cut a polygon to whole pairs,
 * so they only need mapping to attributes here. The element's start tag is still open on return,
 * which is what lets a caller append further attributes.
 */
#include "svg_shape.h"

#include <algorithm>

#include "markup_text.h"
#include "written_area.h"

namespace {
void StartRect(XmlMarkup& xml, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    xml.Start("rect");
    xml.Attribute("x", x);
    xml.Attribute("y", y);
    xml.Attribute("width", width);
    xml.Attribute("height", height);
}
}  // namespace

void AppendViewBox(std::string& out, PictureSize picture) {
    out += "0 0 ";
    AppendNumber(out, picture.width);
    out += ' ';
    AppendNumber(out, picture.height);
}

void StartSvgShape(XmlMarkup& xml, const Area& area, PictureSize picture) {
    const WrittenCoords coords(area);
    switch (area.shape) {
        case AreaShape::rect:
            // Too few numbers: a browser's map hits nothing, nor may this.
            if (coords.Numbers().size() < 4) {
                StartRect(xml, 0, 0, 0, 0);
                return;
            }
            // Subtracted in 64 bits, as two 32-bit corners can lie further apart than 32 bits
            // hold. Corners 30,40 and 10,5 arrive as 10,5,30,40 and give x 10, y 5, width 20,
            // height 35.
            StartRect(xml, coords.At(0), coords.At(1), std::int64_t{coords.At(2)} - coords.At(0),
                      std::int64_t{coords.At(3)} - coords.At(1));
            return;
        case AreaShape::circle:
            xml.Start("circle");
            xml.Attribute("cx", coords.At(0));
            xml.Attribute("cy", coords.At(1));
            // SVG refuses a negative radius; a browser's map hits nothing there.
            xml.Attribute("r", std::max(coords.At(2), 0));
            return;
        case AreaShape::poly:
            xml.Start("polygon");
            AppendCoords(xml.BeginValue("points"), coords.Numbers(), ' ');
            xml.EndValue();
            return;
        case AreaShape::defaultArea:
            StartRect(xml, 0, 0, picture.width, picture.height);
            return;
    }
}
