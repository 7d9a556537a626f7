// A map that scales with its picture: per picture a wrapper holding the
// <img> and, laid over it, an inline <svg> whose viewBox is the picture in
// pixels, stretched to the wrapper's size, so that CSS may size the image
// and the areas follow. An area is an <a> (the shape alone when it has no
// link: nothing to focus), its alt as its accessible name, its title as
// its tooltip; every shape is painted transparent, so that it is hit.
#include <vector>

#include "held_areas.h"
#include "markup_text.h"
#include "svg_shape.h"
#include "writers.h"
#include "written_area.h"
#include "xml_output.h"

namespace {
constexpr char kWrapperStyle[] = "display:inline-block;position:relative";
constexpr char kImageStyle[] = "display:block;max-width:100%;height:auto";
constexpr char kOverlayStyle[] = "position:absolute;left:0;top:0;width:100%;height:100%";
constexpr std::size_t kFlushBytes = 1 << 16;

class ResponsiveWriter : public XmlWriter {
   public:
    using XmlWriter::XmlWriter;
    void BeginPicture(const std::string& title, PictureSize size) override;
    void Area(const ::Area& area) override {
        m_held.push_back(m_areas.Add(area) | (area.shape == AreaShape::defaultArea ? kDefault : 0));
    }
    void EndPicture() override;
    void Finish() override { FinishLines(); }

   private:
    // Marks where a default area lies, as it is drawn first.
    static constexpr std::uint64_t kDefault = std::uint64_t{1} << 63;
    void WriteArea(std::size_t index, const ::Area& area);

    PictureSize m_size;
    HeldAreas m_areas;
    // Where each area lies in m_areas.
    std::vector<std::uint64_t> m_held;
    ::Area m_area;
};

void ResponsiveWriter::BeginPicture(const std::string& title, PictureSize size) {
    m_size = size;
    m_held.clear();
    m_areas.Clear();
    m_xml.Start("div");
    m_xml.Attribute("class", "hotspot-map");
    m_xml.Attribute("style", kWrapperStyle);
    m_xml.Empty("img");
    AppendUrl(m_xml.BeginValue("src"), title);
    m_xml.EndValue();
    m_xml.Attribute("width", size.width);
    m_xml.Attribute("height", size.height);
    m_xml.TextAttribute("alt", title);
    m_xml.Attribute("style", kImageStyle);
    Flush();
}

// The last painted is hit first, where a map tries its areas in order and
// `default` only where no other lies: so the default areas go first, then
// the rest, each kind last area first.
void ResponsiveWriter::EndPicture() {
    m_xml.Start("svg");
    m_xml.Attribute("xmlns", "http://www.w3.org/2000/svg");
    AppendViewBox(m_xml.BeginValue("viewBox"), m_size);
    m_xml.EndValue();
    m_xml.Attribute("preserveAspectRatio", "none");
    m_xml.Attribute("style", kOverlayStyle);
    for (bool defaults : {true, false})
        for (std::size_t k = m_held.size(); k-- > 0 && !Failed();)
            if (((m_held[k] & kDefault) != 0) == defaults) {
                if (!m_areas.Get(m_held[k] & ~kDefault, m_area)) return Fail();
                WriteArea(k, m_area);
                // Written a piece at a time, not gathered whole.
                if (m_buffer.size() >= kFlushBytes) Flush();
            }
    m_xml.End();
    m_xml.End();
    Flush();
    m_held.clear();
    m_areas.Clear();
}

// data-area keeps the area's place in the map, which the drawing order
// turns about.
void ResponsiveWriter::WriteArea(std::size_t index, const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    const std::string* label = texts.Label();
    const auto name = [&] {
        if (label && !label->empty()) m_xml.TextAttribute("aria-label", *label);
        m_xml.Attribute("data-area", static_cast<std::int64_t>(index));
        if (texts.title && !texts.title->empty()) m_xml.TextElement("title", *texts.title);
    };
    if (texts.link) {
        m_xml.Start("a");
        m_xml.TextAttribute("href", *texts.link);
        if (texts.target) m_xml.TextAttribute("target", *texts.target);
        name();
    }
    StartSvgShape(m_xml, area, m_size);
    m_xml.Attribute("fill", "transparent");
    if (!texts.link) name();
    m_xml.End();
    if (texts.link) m_xml.End();
}
}  // namespace

std::unique_ptr<HotspotWriter> MakeResponsiveWriter(QIODevice& out) {
    return std::make_unique<ResponsiveWriter>(out);
}
