#include "writers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamWriter>

namespace {
const char* ShapeName(HotspotShape shape) { return shape == HotspotShape::rect ? "rect" : "poly"; }

QString Coords(const Hotspot& h, QChar pairSeparator) {
    QString text;
    for (std::size_t i = 0; i < h.coords.size(); ++i) {
        if (i > 0) text += (i % 2 == 0) ? pairSeparator : QChar(',');
        text += QString::number(h.coords[i]);
    }
    return text;
}

bool XmlAllows(char16_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// The title names a file beside the page; encoded, its ':', '#' or '?'
// cannot make it a scheme, a fragment or a query.
QString PictureUrl(const std::string& title) {
    return QString::fromLatin1(
        QUrl::toPercentEncoding(QString::fromUtf8(title.data(), qsizetype(title.size()))));
}

void WriteSvgPicture(QXmlStreamWriter& xml, const HotspotPicture& picture, PictureSize size,
                     std::int64_t top) {
    const QString w = QString::number(size.width), h = QString::number(size.height);
    xml.writeStartElement("svg");
    xml.writeAttribute("x", "0");
    xml.writeAttribute("y", QString::number(top));
    xml.writeAttribute("width", w);
    xml.writeAttribute("height", h);
    xml.writeAttribute("viewBox", "0 0 " + w + " " + h);
    xml.writeTextElement("title", XmlSafeText(picture.title));
    xml.writeEmptyElement("image");
    xml.writeAttribute("href", PictureUrl(picture.title));
    xml.writeAttribute("width", w);
    xml.writeAttribute("height", h);
    for (const Hotspot& spot : picture.hotspots) {
        xml.writeStartElement("a");
        xml.writeAttribute("href", XmlSafeText(spot.link));
        xml.writeStartElement(spot.shape == HotspotShape::rect ? "rect" : "polygon");
        if (spot.shape == HotspotShape::rect) {
            xml.writeAttribute("x", QString::number(spot.coords[0]));
            xml.writeAttribute("y", QString::number(spot.coords[1]));
            xml.writeAttribute("width", QString::number(std::int64_t{spot.coords[2]} - spot.coords[0]));
            xml.writeAttribute("height", QString::number(std::int64_t{spot.coords[3]} - spot.coords[1]));
        } else {
            xml.writeAttribute("points", Coords(spot, ' '));
        }
        xml.writeAttribute("fill", "none");
        xml.writeAttribute("stroke", "red");
        // The inside follows the link too, not the outline alone.
        xml.writeAttribute("pointer-events", "visible");
        xml.writeTextElement("title", XmlSafeText(spot.link));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}
}  // namespace

QString XmlSafeText(const std::string& text) {
    QString safe = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (QChar& c : safe)
        if (!XmlAllows(c.unicode())) c = QChar::ReplacementCharacter;
    return safe;
}

namespace {
// Qt's auto-formatting starts with a line break and ends without one.
QByteArray AsLines(QByteArray text) {
    while (text.startsWith('\n')) text.remove(0, 1);
    if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
    return text;
}
}  // namespace

QByteArray WriteHtml(const HotspotExport& data) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    for (const HotspotPicture& picture : data.pictures) {
        xml.writeStartElement("map");
        xml.writeAttribute("name", XmlSafeText(picture.title));
        for (const Hotspot& spot : picture.hotspots) {
            xml.writeEmptyElement("area");
            xml.writeAttribute("shape", ShapeName(spot.shape));
            xml.writeAttribute("coords", Coords(spot, ','));
            xml.writeAttribute("href", XmlSafeText(spot.link));
            xml.writeAttribute("alt", XmlSafeText(spot.link));
        }
        xml.writeEndElement();
    }
    return AsLines(out);
}

QByteArray WriteJson(const HotspotExport& data) {
    QJsonArray pictures;
    for (const HotspotPicture& picture : data.pictures) {
        QJsonArray hotspots;
        for (const Hotspot& spot : picture.hotspots) {
            QJsonArray coords;
            for (std::int32_t c : spot.coords) coords.append(c);
            hotspots.append(
                QJsonObject{{"index", qint64{spot.index}},
                            {"shape", ShapeName(spot.shape)},
                            {"coords", coords},
                            {"link", QString::fromUtf8(spot.link.data(), qsizetype(spot.link.size()))}});
        }
        pictures.append(
            QJsonObject{{"title", QString::fromUtf8(picture.title.data(), qsizetype(picture.title.size()))},
                        {"hotspots", hotspots}});
    }
    return QJsonDocument(QJsonObject{{"pictures", pictures}}).toJson(QJsonDocument::Indented);
}

QByteArray WriteSvg(const HotspotExport& data, const std::vector<PictureSize>& sizes) {
    std::int64_t width = 0, height = 0;
    for (const PictureSize& size : sizes) {
        width = std::max(width, size.width);
        height += size.height;
    }
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
    xml.writeStartElement("svg");
    xml.writeAttribute("width", QString::number(width));
    xml.writeAttribute("height", QString::number(height));
    xml.writeAttribute("viewBox", QString("0 0 %1 %2").arg(width).arg(height));
    std::int64_t top = 0;
    for (std::size_t i = 0; i < data.pictures.size(); ++i) {
        WriteSvgPicture(xml, data.pictures[i], sizes[i], top);
        top += sizes[i].height;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return AsLines(out);
}
