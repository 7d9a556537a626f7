/*
 * Turns the exporter's JSON, HTML, SVG and responsive output back into Pic and Spot values that
 * tests can compare directly. The markup readers walk the document once, token by token, and
 * attach what they meet to the last picture opened, so the order of elements matters. Along the
 * way they check the markup with EXPECT, which records a failure and lets the reading go on, so a
 * caller may get partial pictures together with failures. Record numbers come from JSON alone; the
 * others leave index at 0, and the responsive reader uses data-area to restore the order of the
 * areas.
 */
#include "parsers.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";

std::string Std(const QString& text) { return text.toStdString(); }
// An attribute that is absent reads as empty text, just like an empty one; where the difference
// counts, hasAttribute is asked instead.
std::string Attr(const QXmlStreamReader& xml, const char* name) {
    return Std(xml.attributes().value(QString::fromLatin1(name)).toString());
}
// An absent attribute or a fraction such as 12.5 records a failure and yields 0.
std::int64_t Number(const QXmlStreamReader& xml, const char* name) {
    bool ok = false;
    std::int64_t value = xml.attributes().value(QString::fromLatin1(name)).toLongLong(&ok);
    EXPECT_TRUE(ok) << name << " is not a number";
    return value;
}

// The separators are placed inside a regular expression's brackets, so they must be characters
// with no special meaning there. Empty parts are skipped: "0,0 10,0" with ", " gives 0, 0, 10, 0.
std::vector<std::int64_t> Numbers(const QString& text, const QString& separators) {
    std::vector<std::int64_t> numbers;
    for (const QString& part : text.split(QRegularExpression("[" + separators + "]"), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.push_back(part.toLongLong(&ok));
        EXPECT_TRUE(ok) << "not a number: " << Std(part);
    }
    return numbers;
}

// To be called after the loop. atEnd() is also true after an error, so without this check a
// document cut short would pass for a smaller one.
void ExpectRead(const QXmlStreamReader& xml) {
    EXPECT_FALSE(xml.hasError()) << Std(xml.errorString()) << " at line " << xml.lineNumber();
}
}  // namespace

Pics ParseJson(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << Std(error.errorString());
    // Text that does not parse gives an empty document, so the loop below finds no pictures and
    // the result is empty.
    EXPECT_TRUE(doc.isObject() && doc.object().value("pictures").isArray());
    Pics pics;
    for (const QJsonValue& p : doc.object().value("pictures").toArray()) {
        Pic pic{Std(p["title"].toString()), {}};
        for (const QJsonValue& h : p["hotspots"].toArray()) {
            EXPECT_TRUE(h["index"].isDouble() && h["coords"].isArray());
            // No link is null; a link that can run script too, its text
            // kept beside it.
            const bool linked = !h["link"].isNull();
            EXPECT_TRUE(linked ? h["link"].isString() && h["scriptLink"].isUndefined()
                               : h["scriptLink"].isString() || h["scriptLink"].isUndefined());
            // When both link and scriptLink are without text, the spot gets an empty link with
            // linked false, which is how an empty link is expected to read.
            Spot spot{static_cast<std::uint32_t>(h["index"].toInteger()),
                      Std(h["shape"].toString()),
                      {},
                      Std((linked ? h["link"] : h["scriptLink"]).toString()),
                      linked};
            for (const QJsonValue& c : h["coords"].toArray()) spot.coords.push_back(c.toInteger());
            pic.spots.push_back(spot);
        }
        pics.push_back(pic);
    }
    return pics;
}

Pics ParseHtml(const QByteArray& text) {
    // The maps stand one after the other; a root makes them one document.
    QXmlStreamReader xml("<root>" + text + "</root>");
    Pics pics;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"map") {
            pics.push_back({Attr(xml, "name"), {}});
        } else if (xml.name() == u"area") {
            EXPECT_FALSE(pics.empty()) << "an area outside a map";
            // Without a map there is no picture to add to, and back() on an empty vector is
            // undefined.
            if (pics.empty()) break;
            const bool linked = !xml.attributes().hasAttribute("nohref");
            EXPECT_EQ(linked, xml.attributes().hasAttribute("href")) << "href or nohref, one of them";
            if (!linked) {
                EXPECT_EQ(Attr(xml, "nohref"), "nohref");
            }
            // The text comes from href for a link and from alt otherwise; the check below then
            // ties the two together for linked areas.
            Spot spot{0, Attr(xml, "shape"), Numbers(xml.attributes().value("coords").toString(), ","),
                      Attr(xml, linked ? "href" : "alt"), linked};
            EXPECT_EQ(Attr(xml, "alt"), spot.link);
            pics.back().spots.push_back(spot);
        }
    }
    ExpectRead(xml);
    return pics;
}

// Follows the nesting by depth: the outer svg is 1, each picture's svg is 2, and its title, image,
// links and unlinked shapes are 3. A shape inside an <a> is at 4, as is the title of an unlinked
// shape.
std::vector<SvgPic> ParseSvg(const QByteArray& text) {
    QXmlStreamReader xml(text);
    std::vector<SvgPic> pics;
    int depth = 0, linkDepth = -1;
    std::string link;
    while (!xml.atEnd()) {
        xml.readNext();
        // Compares before it counts down: an <a> opened at depth 3 closes while depth is still 3,
        // which clears linkDepth, and depth then becomes 2.
        if (xml.isEndElement() && depth-- == linkDepth) linkDepth = -1;
        if (!xml.isStartElement()) continue;
        ++depth;
        EXPECT_EQ(xml.namespaceUri(), QString(kSvgNamespace)) << Std(xml.name().toString());
        const QStringView name = xml.name();
        if (name == u"svg" && depth == 2) {
            pics.push_back({{}, {}, Number(xml, "width"), Number(xml, "height")});
            continue;
        }
        // Skips the outer svg, which comes before any picture.
        if (pics.empty()) continue;
        SvgPic& pic = pics.back();
        if (name == u"title" && depth == 3) {
            pic.pic.title = Std(xml.readElementText());
            // readElementText() has already consumed the closing tag, so the loop will not see it
            // and depth must be lowered by hand.
            --depth;
        } else if (name == u"title" && depth == 4 && linkDepth < 0) {
            // A shape outside any <a>: its title is all that is left of the link.
            EXPECT_FALSE(pic.pic.spots.empty() || pic.pic.spots.back().linked);
            // The shape was added when its start tag was read, so the last spot is the one this
            // title belongs to.
            if (!pic.pic.spots.empty()) pic.pic.spots.back().link = Std(xml.readElementText());
            --depth;
        } else if (name == u"image") {
            pic.imageHref = Attr(xml, "href");
            EXPECT_EQ(Number(xml, "width"), pic.width);
            EXPECT_EQ(Number(xml, "height"), pic.height);
        } else if (name == u"a") {
            link = Attr(xml, "href");
            linkDepth = depth;
        } else if (name == u"rect" || name == u"polygon") {
            // Within its <a>, or, unlinked, right in the picture.
            EXPECT_EQ(depth, linkDepth < 0 ? 3 : linkDepth + 1) << "a shape out of place";
        }
        const bool linked = linkDepth >= 0;
        if (name == u"rect") {
            const std::int64_t x = Number(xml, "x"), y = Number(xml, "y");
            // Width and height are turned back into right and bottom edges: x 10 and width 30 give
            // 10 and 40.
            pic.pic.spots.push_back({0,
                                     "rect",
                                     {x, y, x + Number(xml, "width"), y + Number(xml, "height")},
                                     linked ? link : "",
                                     linked});
        } else if (name == u"polygon") {
            pic.pic.spots.push_back({0, "poly", Numbers(xml.attributes().value("points").toString(), ", "),
                                     linked ? link : "", linked});
        }
    }
    ExpectRead(xml);
    return pics;
}

namespace {
// One <div> of the responsive map as read so far.
struct ResponsivePic {
    // Its list of spots stays empty until InMapOrder fills it from drawn.
    SvgPic pic;
    // data-area of each area in the order drawn, and the area.
    std::vector<std::pair<std::int64_t, Spot>> drawn;
};

// Whatever is neither rect nor circle is read as a polygon, with a failure recorded if it is not
// one. A circle gives three numbers: centre x, centre y and radius.
Spot ResponsiveShape(const QXmlStreamReader& xml, bool linked, const std::string& link) {
    const QStringView name = xml.name();
    if (name == u"rect") {
        const std::int64_t x = Number(xml, "x"), y = Number(xml, "y");
        return {0, "rect", {x, y, x + Number(xml, "width"), y + Number(xml, "height")}, link, linked};
    }
    if (name == u"circle")
        return {0, "circle", {Number(xml, "cx"), Number(xml, "cy"), Number(xml, "r")}, link, linked};
    EXPECT_EQ(name, u"polygon");
    return {0, "poly", Numbers(xml.attributes().value("points").toString(), ", "), link, linked};
}

// The areas in the map's order, each place drawn once; which lies on top
// is the browser check's to see (tests/browser).
Pic InMapOrder(ResponsivePic& r) {
    // After sorting, the numbers must be exactly 0, 1, 2 and so on. Areas drawn as 2, 0, 1 pass;
    // 0, 1, 1 fails at the third place.
    std::sort(r.drawn.begin(), r.drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Pic pic = r.pic.pic;
    for (std::size_t i = 0; i < r.drawn.size(); ++i) {
        EXPECT_EQ(r.drawn[i].first, std::int64_t(i)) << "data-area";
        pic.spots.push_back(r.drawn[i].second);
    }
    return pic;
}
}  // namespace

// The img of a div must come before its svg, whose viewBox is compared with the size read from the
// img. A linked area carries its data-area and label on the <a>, an unlinked one on the shape
// itself.
std::vector<SvgPic> ParseResponsive(const QByteArray& text) {
    QXmlStreamReader xml("<root>" + text + "</root>");
    std::vector<ResponsivePic> pics;
    bool inLink = false;
    std::string link, linkLabel;
    std::int64_t linkIndex = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"a") inLink = false;
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == u"div") {
            pics.push_back({});
            EXPECT_EQ(Attr(xml, "style"), "display:inline-block;position:relative");
        } else if (pics.empty()) {
            continue;
        } else if (name == u"img") {
            SvgPic& pic = pics.back().pic;
            pic.pic.title = Attr(xml, "alt");
            pic.imageHref = Attr(xml, "src");
            pic.width = Number(xml, "width");
            pic.height = Number(xml, "height");
        } else if (name == u"svg") {
            const SvgPic& pic = pics.back().pic;
            EXPECT_EQ(xml.namespaceUri(), QString(kSvgNamespace));
            EXPECT_EQ(Attr(xml, "viewBox"),
                      "0 0 " + std::to_string(pic.width) + " " + std::to_string(pic.height));
            EXPECT_EQ(Attr(xml, "preserveAspectRatio"), "none");
        } else if (name == u"a") {
            inLink = true;
            link = Attr(xml, "href");
            linkLabel = Attr(xml, "aria-label");
            linkIndex = Number(xml, "data-area");
        } else if (name == u"rect" || name == u"circle" || name == u"polygon") {
            // A transparent fill still takes the pointer in SVG, while a fill of none does not.
            EXPECT_EQ(Attr(xml, "fill"), "transparent") << "not hit";
            // For an unlinked shape the label is the one place its link text remains, so it
            // becomes the spot's link.
            const std::string label = inLink ? linkLabel : Attr(xml, "aria-label");
            const Spot spot = ResponsiveShape(xml, inLink, inLink ? link : label);
            // A record's alt is its link.
            if (inLink && !label.empty()) {
                EXPECT_EQ(label, link);
            }
            pics.back().drawn.emplace_back(inLink ? linkIndex : Number(xml, "data-area"), spot);
        }
    }
    ExpectRead(xml);
    std::vector<SvgPic> read;
    for (ResponsivePic& r : pics) {
        // Copied first for the size and image reference; the ordered spots then replace the inner
        // Pic.
        read.push_back(r.pic);
        read.back().pic = InMapOrder(r);
    }
    return read;
}
