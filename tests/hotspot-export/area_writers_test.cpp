// Each writer given one area of the model, of every shape and with every
// kind of attribute a page may give it: what it keeps, drops and mends.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "hotspot-export/writers.h"

namespace {
// The expected texts below are built on this size: the default area's rectangle of 100 by 80 and
// the responsive map's viewBox. Changing it means changing those strings too.
constexpr PictureSize kPicture{100, 80};

// One area as each of the four formats gives it. When it holds output, json is the hotspot's line
// alone and the other three are whole documents with the blanks between tags taken out. When it
// holds a case's expectation, those three are only the part the area itself should produce.
struct Written {
    std::string html, json, svg, responsive;
};

// Takes one writer through its whole life for a single picture with a single area, so an area that
// came from no record is numbered 0 in the JSON. The maker is a plain function pointer: a lambda
// passed here can capture nothing.
QByteArray Write(std::unique_ptr<HotspotWriter> (*make)(QIODevice&), const Area& area) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Declared after the buffer, so the writer is destroyed first and never outlives the device it
    // writes to.
    const std::unique_ptr<HotspotWriter> writer = make(buffer);
    writer->BeginPicture("pic.bmp", kPicture);
    writer->Area(area);
    writer->EndPicture();
    // The buffer is read while the writer is still alive, so all output must have reached it by
    // the end of this call; anything left for the destructor would be missing from the result.
    writer->Finish();
    return buffer.data();
}

// The markup with no blanks between its tags; fails the test unless it reads
// as XML.
std::string Compact(const QByteArray& markup, bool rooted) {
    // The HTML and responsive outputs are fragments that may have several elements at the top,
    // which XML does not allow, so they are read inside a made-up root. The SVG brings its own.
    QXmlStreamReader xml(rooted ? markup : "<root>" + markup + "</root>");
    while (!xml.atEnd()) xml.readNext();
    // The reader counts as being at its end after an error too, so the loop stops on malformed
    // markup and only this check tells the two endings apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << markup.toStdString();
    // Only blanks that fill the whole gap between two tags go; a title's words keep their spaces.
    // The expected strings can then be written on one line, whatever indentation the writer uses.
    return QString::fromUtf8(markup).replace(QRegularExpression(">\\s+<"), "><").toStdString();
}

// The hotspot's line; fails the test unless the whole reads as JSON.
std::string HotspotLine(const QByteArray& json) {
    // The parsed document is thrown away. Only the error matters here, because the test compares
    // the line as text, with its order of keys and its spacing.
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    // This relies on the writer putting a hotspot on one line that begins with its index. With one
    // area written there is one such line, and no comma follows it.
    for (const QByteArray& line : json.split('\n'))
        if (line.trimmed().startsWith("{\"index\"")) return line.trimmed().toStdString();
    // No hotspot line was found. The empty text matches none of the expected lines, so the case
    // fails.
    return {};
}

// Each format gets a fresh writer and buffer. The SVG writer alone wants the picture's size when
// it is made, so a lambda fits it to the signature Write takes; kPicture is a namespace constant
// and needs no capture.
Written WriteAll(const Area& area) {
    return {Compact(Write(MakeHtmlWriter, area), false), HotspotLine(Write(MakeJsonWriter, area)),
            Compact(Write([](QIODevice& out) { return MakeSvgWriter(out, kPicture); }, area), true),
            Compact(Write(MakeResponsiveWriter, area), false)};
}

// One row of the table: an area, and what each of the four writers must make of it. The name
// appears in the trace of a failure.
struct Case {
    const char* name;
    Area area;
    Written expected;
};

// An attribute given by name alone, with no value: the false marks that. The expected HTML shows
// such a download as an empty value, and such a nohref takes the link away even beside an href.
AreaAttribute Flag(const char* name) { return {name, {}, false}; }

// Corners come out sorted: 50,40,10,12 is written as 10,12,50,40, and drawn at x 10, y 12 with
// width 40 and height 28. That record's JSON index is its own 42, while data-area counts from 0.
// JSON gives a null alt when a linked area has none, but leaves alt out when it is empty or
// repeats the link, as with n, p and q. In SVG the title element falls back to the alt, and
// aria-label appears only when both texts exist; the responsive map keeps the two apart.
const Case kCases[] = {
    {"a circle with every text",
     {AreaShape::circle,
      {30, 20, 10},
      {{"href", "c.html"}, {"alt", "round"}, {"title", "Round one"}, {"target", "_top"}},
      {}},
     {R"(<area shape="circle" coords="30,20,10" href="c.html" alt="round" title="Round one" target="_top"/>)",
      R"({"index": 0, "shape": "circle", "coords": [30, 20, 10], "link": "c.html", "alt": "round", "title": "Round one", "target": "_top"})",
      R"(<a href="c.html" target="_top" aria-label="round"><circle cx="30" cy="20" r="10" fill="none" stroke="red" pointer-events="visible"><title>Round one</title></circle></a>)",
      R"(<a href="c.html" target="_top" aria-label="round" data-area="0"><title>Round one</title><circle cx="30" cy="20" r="10" fill="transparent"/></a>)"}},
    {"the default area, over the whole picture",
     {AreaShape::defaultArea, {}, {{"href", "d.html"}, {"alt", "elsewhere"}}, {}},
     {R"(<area shape="default" href="d.html" alt="elsewhere"/>)",
      R"({"index": 0, "shape": "default", "coords": [], "link": "d.html", "alt": "elsewhere"})",
      R"(<a href="d.html"><rect x="0" y="0" width="100" height="80" fill="none" stroke="red" pointer-events="visible"><title>elsewhere</title></rect></a>)",
      R"(<a href="d.html" aria-label="elsewhere" data-area="0"><rect x="0" y="0" width="100" height="80" fill="transparent"/></a>)"}},
    {"a record's rectangle, dragged up and to the left, an upper-case href and no alt",
     {AreaShape::rect, {50, 40, 10, 12}, {{"HREF", "r.html"}}, RecordOrigin{HotspotKind::rect, 42, {}}},
     {R"(<area shape="rect" coords="10,12,50,40" href="r.html"/>)",
      R"({"index": 42, "shape": "rect", "coords": [10, 12, 50, 40], "link": "r.html", "alt": null})",
      R"(<a href="r.html"><rect x="10" y="12" width="40" height="28" fill="none" stroke="red" pointer-events="visible"/></a>)",
      R"(<a href="r.html" data-area="0"><rect x="10" y="12" width="40" height="28" fill="transparent"/></a>)"}},
    {"no href at all",
     {AreaShape::poly, {1, 1, 9, 1, 5, 7}, {{"alt", "tri"}}, {}},
     {R"(<area shape="poly" coords="1,1,9,1,5,7" nohref="nohref" alt="tri"/>)",
      R"({"index": 0, "shape": "poly", "coords": [1, 1, 9, 1, 5, 7], "link": null, "alt": "tri"})",
      R"(<polygon points="1,1 9,1 5,7" fill="none" stroke="red" pointer-events="visible"><title>tri</title></polygon>)",
      R"(<polygon points="1,1 9,1 5,7" fill="transparent" aria-label="tri" data-area="0"/>)"}},
    {"nohref beside an href",
     {AreaShape::rect, {0, 0, 5, 5}, {{"href", "x.html"}, Flag("nohref"), {"alt", ""}}, {}},
     {R"(<area shape="rect" coords="0,0,5,5" nohref="nohref" alt=""/>)",
      R"({"index": 0, "shape": "rect", "coords": [0, 0, 5, 5], "link": null})",
      R"(<rect x="0" y="0" width="5" height="5" fill="none" stroke="red" pointer-events="visible"/>)",
      R"(<rect x="0" y="0" width="5" height="5" fill="transparent" data-area="0"/>)"}},
    {"a script link with an alt of its own",
     {AreaShape::rect, {0, 0, 5, 5}, {{"href", "javascript:void 0"}, {"alt", "Go"}}, {}},
     {R"(<area shape="rect" coords="0,0,5,5" nohref="nohref" alt="Go"/>)",
      R"({"index": 0, "shape": "rect", "coords": [0, 0, 5, 5], "link": null, "scriptLink": "javascript:void 0", "alt": "Go"})",
      R"(<rect x="0" y="0" width="5" height="5" fill="none" stroke="red" pointer-events="visible"><title>Go</title></rect>)",
      R"(<rect x="0" y="0" width="5" height="5" fill="transparent" aria-label="Go" data-area="0"/>)"}},
    {"other attributes: the first of each name, none that runs script, styles or names a namespace",
     {AreaShape::rect,
      {0, 0, 5, 5},
      {{"href", "a.html"},
       {"class", "c1"},
       {"CLASS", "c2"},
       {"id", "i"},
       {"Data-X", "1"},
       {"onclick", "evil()"},
       {"ONMOUSEOVER", "evil()"},
       {"style", "position:fixed"},
       {"xmlns", "urn:x"},
       {"xml:lang", "en"},
       {"a:b", "1"},
       {"@click", "x"},
       Flag("download"),
       {"tabindex", "3"},
       {"alt", "a"}},
      {}},
     {R"(<area shape="rect" coords="0,0,5,5" href="a.html" alt="a" class="c1" id="i" data-x="1" download="" tabindex="3"/>)",
      R"({"index": 0, "shape": "rect", "coords": [0, 0, 5, 5], "link": "a.html", "alt": "a"})",
      R"(<a href="a.html"><rect x="0" y="0" width="5" height="5" fill="none" stroke="red" pointer-events="visible"><title>a</title></rect></a>)",
      R"(<a href="a.html" aria-label="a" data-area="0"><rect x="0" y="0" width="5" height="5" fill="transparent"/></a>)"}},
    {"texts that need escaping",
     {AreaShape::rect,
      {0, 0, 5, 5},
      {{"href", "a?b=1&c=2"}, {"alt", "x"}, {"title", "<\"Tom\" & 'Jerry'>"}},
      {}},
     {R"(<area shape="rect" coords="0,0,5,5" href="a?b=1&amp;c=2" alt="x" title="&lt;&quot;Tom&quot; &amp; 'Jerry'&gt;"/>)",
      R"({"index": 0, "shape": "rect", "coords": [0, 0, 5, 5], "link": "a?b=1&c=2", "alt": "x", "title": "<\"Tom\" & 'Jerry'>"})",
      R"(<a href="a?b=1&amp;c=2" aria-label="x"><rect x="0" y="0" width="5" height="5" fill="none" stroke="red" pointer-events="visible"><title>&lt;&quot;Tom&quot; &amp; 'Jerry'&gt;</title></rect></a>)",
      R"(<a href="a?b=1&amp;c=2" aria-label="x" data-area="0"><title>&lt;&quot;Tom&quot; &amp; 'Jerry'&gt;</title><rect x="0" y="0" width="5" height="5" fill="transparent"/></a>)"}},
    {"shapes no browser hits: a negative radius, an odd last number, too few numbers",
     {AreaShape::circle, {5, 5, -3}, {{"href", "n"}, {"alt", "n"}}, {}},
     {R"(<area shape="circle" coords="5,5,-3" href="n" alt="n"/>)",
      R"({"index": 0, "shape": "circle", "coords": [5, 5, -3], "link": "n"})",
      R"(<a href="n"><circle cx="5" cy="5" r="0" fill="none" stroke="red" pointer-events="visible"><title>n</title></circle></a>)",
      R"(<a href="n" aria-label="n" data-area="0"><circle cx="5" cy="5" r="0" fill="transparent"/></a>)"}},
    {"a polygon with an odd last number",
     {AreaShape::poly, {1, 1, 9, 1, 5, 7, 4}, {{"href", "p"}, {"alt", "p"}}, {}},
     {R"(<area shape="poly" coords="1,1,9,1,5,7" href="p" alt="p"/>)",
      R"({"index": 0, "shape": "poly", "coords": [1, 1, 9, 1, 5, 7], "link": "p"})",
      R"(<a href="p"><polygon points="1,1 9,1 5,7" fill="none" stroke="red" pointer-events="visible"><title>p</title></polygon></a>)",
      R"(<a href="p" aria-label="p" data-area="0"><polygon points="1,1 9,1 5,7" fill="transparent"/></a>)"}},
    {"a rectangle of two numbers",
     {AreaShape::rect, {5, 5}, {{"href", "q"}, {"alt", "q"}}, {}},
     {R"(<area shape="rect" coords="5,5" href="q" alt="q"/>)",
      R"({"index": 0, "shape": "rect", "coords": [5, 5], "link": "q"})",
      R"(<a href="q"><rect x="0" y="0" width="0" height="0" fill="none" stroke="red" pointer-events="visible"><title>q</title></rect></a>)",
      R"(<a href="q" aria-label="q" data-area="0"><rect x="0" y="0" width="0" height="0" fill="transparent"/></a>)"}},
};

// The checks do not stop at the first mismatch, so one run shows which of the four formats differ
// for a case.
TEST(AreaWritersTest, EachWriterWritesWhatTheAreaHolds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Written got = WriteAll(c.area);
        // A search, because the area stands inside the map's own markup. The expected part runs
        // from the opening of the area tag to its close, so an added attribute breaks the match
        // just as a dropped one does.
        EXPECT_NE(got.html.find(c.expected.html), std::string::npos) << got.html;
        // Compared whole: the keys that are left out, such as alt or scriptLink, are part of what
        // the cases pin down.
        EXPECT_EQ(got.json, c.expected.json);
        EXPECT_NE(got.svg.find(c.expected.svg), std::string::npos) << got.svg;
        EXPECT_NE(got.responsive.find(c.expected.responsive), std::string::npos) << got.responsive;
    }
}

// The responsive map's frame: the picture and an overlay of its size that
// stretches with it.
TEST(AreaWritersTest, TheResponsiveMapLaysAnSvgOfThePicturesSizeOverTheImage) {
    // Only the text before the first area is compared, so any case would do here.
    const std::string got = WriteAll(kCases[0].area).responsive;
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The viewBox keeps the areas in picture coordinates, and preserveAspectRatio none
    // lets the overlay stretch exactly as the image does.
    EXPECT_EQ(
        got.rfind(
            R"(<div class="hotspot-map" style="display:inline-block;position:relative">)"
            R"(<img src="pic.bmp" width="100" height="80" alt="pic.bmp" style="display:block;max-width:100%;height:auto"/>)"
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 80" preserveAspectRatio="none" style="position:absolute;left:0;top:0;width:100%;height:100%">)",
            0),
        0u)
        << got;
}
}  // namespace
