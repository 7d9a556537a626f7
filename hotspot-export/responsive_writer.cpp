// A map that scales with its picture: per picture a wrapper holding the
// <img> and, laid over it, an inline <svg> whose viewBox is the picture in
// pixels, stretched to the wrapper's size, so that CSS may size the image
// and the areas follow. An area is an <a> (the shape alone when it has no
// link: nothing to focus), its alt as its accessible name, its title as
// its tooltip; every shape is painted transparent, so that it is hit.
#include <vector>

#include "svg_shape.h"
#include "writers.h"
#include "written_area.h"
#include "xml_output.h"

namespace {
constexpr char kWrapperStyle[] = "display:inline-block;position:relative";
constexpr char kImageStyle[] = "display:block;max-width:100%;height:auto";
constexpr char kOverlayStyle[] = "position:absolute;left:0;top:0;width:100%;height:100%";

class ResponsiveWriter : public XmlWriter {
   public:
    using XmlWriter::XmlWriter;
    void BeginPicture(const std::string& title, PictureSize size) override;
    void Area(const ::Area& area) override {
        // The origin is no concern of the page, and may be a whole record.
        m_held.push_back({m_held.size(), {area.shape, area.coords, area.attributes, {}}});
    }
    void EndPicture() override;
    void Finish() override { FinishLines(); }

   private:
    struct Held {
        std::size_t index;
        ::Area area;
    };
    void WriteArea(const Held& held);

    PictureSize m_size;
    std::vector<Held> m_held;
};

void ResponsiveWriter::BeginPicture(const std::string& title, PictureSize size) {
    const QString w = QString::number(size.width), h = QString::number(size.height);
    m_size = size;
    m_held.clear();
    m_xml.writeStartElement("div");
    m_xml.writeAttribute("class", "hotspot-map");
    m_xml.writeAttribute("style", kWrapperStyle);
    m_xml.writeEmptyElement("img");
    m_xml.writeAttribute("src", PictureUrl(title));
    m_xml.writeAttribute("width", w);
    m_xml.writeAttribute("height", h);
    m_xml.writeAttribute("alt", XmlSafeText(title));
    m_xml.writeAttribute("style", kImageStyle);
}

// The last painted is hit first, where a map tries its areas in order and
// `default` only where no other lies: so the default areas go first, then
// the rest, each kind last area first.
void ResponsiveWriter::EndPicture() {
    const QString w = QString::number(m_size.width), h = QString::number(m_size.height);
    m_xml.writeStartElement("svg");
    m_xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
    m_xml.writeAttribute("viewBox", "0 0 " + w + " " + h);
    m_xml.writeAttribute("preserveAspectRatio", "none");
    m_xml.writeAttribute("style", kOverlayStyle);
    for (bool defaults : {true, false})
        for (auto held = m_held.rbegin(); held != m_held.rend(); ++held)
            if ((held->area.shape == AreaShape::defaultArea) == defaults) WriteArea(*held);
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_held.clear();
}

// data-area keeps the area's place in the map, which the drawing order
// turns about.
void ResponsiveWriter::WriteArea(const Held& held) {
    const AreaTexts texts = TextsOf(held.area);
    const std::string* label = texts.Label();
    const auto name = [&] {
        if (label && !label->empty()) m_xml.writeAttribute("aria-label", XmlSafeText(*label));
        m_xml.writeAttribute("data-area", QString::number(held.index));
        if (texts.title && !texts.title->empty()) m_xml.writeTextElement("title", XmlSafeText(*texts.title));
    };
    if (texts.link) {
        m_xml.writeStartElement("a");
        m_xml.writeAttribute("href", XmlSafeText(*texts.link));
        if (texts.target) m_xml.writeAttribute("target", XmlSafeText(*texts.target));
        name();
    }
    StartSvgShape(m_xml, held.area, m_size);
    m_xml.writeAttribute("fill", "transparent");
    if (!texts.link) name();
    m_xml.writeEndElement();
    if (texts.link) m_xml.writeEndElement();
}
}  // namespace

std::unique_ptr<HotspotWriter> MakeResponsiveWriter(QIODevice& out) {
    return std::make_unique<ResponsiveWriter>(out);
}
