#include "writers.h"

#include "svg_shape.h"
#include "written_area.h"
#include "xml_output.h"

namespace {
class HtmlWriter : public XmlWriter {
   public:
    using XmlWriter::XmlWriter;
    void BeginPicture(const std::string& title, PictureSize) override {
        m_xml.writeStartElement("map");
        m_xml.writeAttribute("name", XmlSafeText(title));
    }
    void Area(const ::Area& area) override {
        const AreaTexts texts = TextsOf(area);
        m_xml.writeEmptyElement("area");
        m_xml.writeAttribute("shape", ShapeName(area.shape));
        if (area.shape != AreaShape::defaultArea)
            m_xml.writeAttribute("coords", CoordsText(WrittenCoords(area).Numbers(), ','));
        if (texts.link)
            m_xml.writeAttribute("href", XmlSafeText(*texts.link));
        else
            m_xml.writeAttribute("nohref", "nohref");
        if (const std::string* label = texts.Label()) m_xml.writeAttribute("alt", XmlSafeText(*label));
        if (texts.title) m_xml.writeAttribute("title", XmlSafeText(*texts.title));
        if (texts.target) m_xml.writeAttribute("target", XmlSafeText(*texts.target));
        for (const KeptAttribute& a : KeptAttributes(area))
            m_xml.writeAttribute(QString::fromLatin1(a.name), XmlSafeText(*a.value));
    }
    void EndPicture() override { m_xml.writeEndElement(); }
    void Finish() override { FinishLines(); }
};

class SvgWriter : public XmlWriter {
   public:
    SvgWriter(QIODevice& out, PictureSize total) : XmlWriter(out) {
        m_xml.writeStartDocument();
        m_xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
        m_xml.writeStartElement("svg");
        m_xml.writeAttribute("width", QString::number(total.width));
        m_xml.writeAttribute("height", QString::number(total.height));
        m_xml.writeAttribute("viewBox", QString("0 0 %1 %2").arg(total.width).arg(total.height));
    }
    void BeginPicture(const std::string& title, PictureSize size) override {
        const QString w = QString::number(size.width), h = QString::number(size.height);
        m_size = size;
        m_xml.writeStartElement("svg");
        m_xml.writeAttribute("x", "0");
        m_xml.writeAttribute("y", QString::number(m_top));
        m_xml.writeAttribute("width", w);
        m_xml.writeAttribute("height", h);
        m_xml.writeAttribute("viewBox", "0 0 " + w + " " + h);
        m_xml.writeTextElement("title", XmlSafeText(title));
        m_xml.writeEmptyElement("image");
        m_xml.writeAttribute("href", PictureUrl(title));
        m_xml.writeAttribute("width", w);
        m_xml.writeAttribute("height", h);
        m_top += size.height;
    }
    void Area(const ::Area& area) override;
    void EndPicture() override { m_xml.writeEndElement(); }
    void Finish() override {
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        FinishLines();
    }

   private:
    std::int64_t m_top = 0;
    PictureSize m_size;
};

// The shape drawn in the order it comes, a later one over an earlier, its
// title (else its alt) as its tooltip. A link that can run script leaves
// the shape and its text outside any <a>.
void SvgWriter::Area(const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    const std::string* shown = texts.title ? texts.title : texts.Label();
    // The alt names the area as well where the tooltip says something else.
    const bool labelled =
        texts.alt && !texts.alt->empty() && shown != texts.alt && (!shown || *shown != *texts.alt);
    if (texts.link) {
        m_xml.writeStartElement("a");
        m_xml.writeAttribute("href", XmlSafeText(*texts.link));
        if (texts.target) m_xml.writeAttribute("target", XmlSafeText(*texts.target));
        if (labelled) m_xml.writeAttribute("aria-label", XmlSafeText(*texts.alt));
    }
    StartSvgShape(m_xml, area, m_size);
    m_xml.writeAttribute("fill", "none");
    m_xml.writeAttribute("stroke", "red");
    // The inside follows the link too, not the outline alone.
    m_xml.writeAttribute("pointer-events", "visible");
    if (!texts.link && labelled) m_xml.writeAttribute("aria-label", XmlSafeText(*texts.alt));
    if (shown && !shown->empty()) m_xml.writeTextElement("title", XmlSafeText(*shown));
    m_xml.writeEndElement();
    if (texts.link) m_xml.writeEndElement();
}
}  // namespace

std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out) { return std::make_unique<HtmlWriter>(out); }
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total) {
    return std::make_unique<SvgWriter>(out, total);
}
