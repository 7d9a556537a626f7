/*
 * Writes pictures and their areas either as HTML map elements or as one SVG document, both through
 * the XmlMarkup and the buffer inherited from XmlWriter. Calls must come in order: BeginPicture,
 * the picture's areas, EndPicture, and Finish once after the last picture. The buffer may be
 * flushed while the last start tag still lacks its closing bracket; XmlMarkup remembers that, and
 * the next call adds it. TextsOf tells a script link from one to follow, and both writers give an
 * area only the latter as its href.
 */
#include "writers.h"

#include "markup_text.h"
#include "svg_shape.h"
#include "written_area.h"
#include "xml_output.h"

namespace {
class HtmlWriter : public XmlWriter {
   public:
    using XmlWriter::XmlWriter;
    void BeginPicture(const std::string& title, PictureSize) override {
        m_xml.Start("map");
        m_xml.TextAttribute("name", title);
        Flush();
    }
    void Area(const ::Area& area) override;
    void EndPicture() override {
        m_xml.End();
        Flush();
    }
    // EndPicture has closed each map already, so only the final line break is left to add.
    void Finish() override { FinishLines(); }
};

void HtmlWriter::Area(const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    m_xml.Empty("area");
    m_xml.Attribute("shape", ShapeName(area.shape));
    // The default shape has no numbers, so coords is left out rather than written empty.
    if (area.shape != AreaShape::defaultArea) {
        AppendCoords(m_xml.BeginValue("coords"), WrittenCoords(area).Numbers(), ',');
        m_xml.EndValue();
    }
    // An area with a script link takes the else branch too: it is marked nohref, and Label below
    // puts the link's text into alt where the area has no alt of its own.
    if (texts.link)
        m_xml.TextAttribute("href", *texts.link);
    else
        m_xml.Attribute("nohref", "nohref");
    if (const std::string* label = texts.Label()) m_xml.TextAttribute("alt", *label);
    if (texts.title) m_xml.TextAttribute("title", *texts.title);
    if (texts.target) m_xml.TextAttribute("target", *texts.target);
    for (const KeptAttribute& a : KeptAttributes(area)) m_xml.TextAttribute(a.name, *a.value);
    Flush();
}

class SvgWriter : public XmlWriter {
   public:
    // The outer svg started here stays open until Finish, so that the pictures nest in it.
    SvgWriter(QIODevice& out, PictureSize total) : XmlWriter(out) {
        m_xml.Declaration();
        m_xml.Start("svg");
        m_xml.Attribute("xmlns", "http://www.w3.org/2000/svg");
        m_xml.Attribute("width", total.width);
        m_xml.Attribute("height", total.height);
        AppendViewBox(m_xml.BeginValue("viewBox"), total);
        m_xml.EndValue();
        Flush();
    }
    void BeginPicture(const std::string& title, PictureSize size) override;
    void Area(const ::Area& area) override;
    void EndPicture() override {
        m_xml.End();
        Flush();
    }
    void Finish() override {
        m_xml.End();
        m_xml.EndDocument();
        FinishLines();
    }

   private:
    // Top edge of the next picture: heights 100 and 50 put two pictures at 0 and 100 and leave 150
    // here.
    std::int64_t m_top = 0;
    PictureSize m_size;
};

void SvgWriter::BeginPicture(const std::string& title, PictureSize size) {
    // Kept for Area, where a default shape covers the whole picture.
    m_size = size;
    m_xml.Start("svg");
    m_xml.Attribute("x", "0");
    m_xml.Attribute("y", m_top);
    m_xml.Attribute("width", size.width);
    m_xml.Attribute("height", size.height);
    AppendViewBox(m_xml.BeginValue("viewBox"), size);
    m_xml.EndValue();
    m_xml.TextElement("title", title);
    m_xml.Empty("image");
    AppendUrl(m_xml.BeginValue("href"), title);
    m_xml.EndValue();
    m_xml.Attribute("width", size.width);
    m_xml.Attribute("height", size.height);
    m_top += size.height;
    Flush();
}

// The shape drawn in the order it comes, a later one over an earlier, its
// title (else its alt) as its tooltip. A link that can run script leaves
// the shape and its text outside any <a>.
void SvgWriter::Area(const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    // With title "Door" and alt "Front door" the tooltip is "Door" and the alt becomes the
    // aria-label; without a title the alt is the tooltip and no aria-label is written.
    const std::string* shown = texts.title ? texts.title : texts.Label();
    // The alt names the area as well where the tooltip says something else.
    const bool labelled =
        texts.alt && !texts.alt->empty() && shown != texts.alt && (!shown || *shown != *texts.alt);
    if (texts.link) {
        m_xml.Start("a");
        m_xml.TextAttribute("href", *texts.link);
        if (texts.target) m_xml.TextAttribute("target", *texts.target);
        if (labelled) m_xml.TextAttribute("aria-label", *texts.alt);
    }
    StartSvgShape(m_xml, area, m_size);
    m_xml.Attribute("fill", "none");
    m_xml.Attribute("stroke", "red");
    // The inside follows the link too, not the outline alone.
    m_xml.Attribute("pointer-events", "visible");
    if (!texts.link && labelled) m_xml.TextAttribute("aria-label", *texts.alt);
    // Has to follow the attributes, because a child element closes the shape's start tag.
    if (shown && !shown->empty()) m_xml.TextElement("title", *shown);
    m_xml.End();
    // Ends the a around the shape, under the same condition that started it.
    if (texts.link) m_xml.End();
    Flush();
}
}  // namespace

std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out) { return std::make_unique<HtmlWriter>(out); }
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total) {
    return std::make_unique<SvgWriter>(out, total);
}
