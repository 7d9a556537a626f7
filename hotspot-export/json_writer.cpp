// {"pictures": [{"title": ..., "hotspots": [{...}, ...]}, ...]}, a hotspot a
// line.
#include <variant>

#include "markup_text.h"
#include "writers.h"
#include "written_area.h"

namespace {
class JsonWriter : public HotspotWriter {
   public:
    explicit JsonWriter(QIODevice& out) : m_out(out) { Put("{\n    \"pictures\": ["); }
    void BeginPicture(const std::string& title, PictureSize) override {
        m_line = m_pictures++ ? ",\n" : "\n";
        m_line += "        {\n            \"title\": ";
        AppendJson(m_line, title);
        m_line += ",\n            \"hotspots\": [";
        Put(m_line);
        m_hotspots = 0;
    }
    void Area(const ::Area& area) override;
    void EndPicture() override { Put(m_hotspots ? "\n            ]\n        }" : "]\n        }"); }
    void Finish() override { Put(m_pictures ? "\n    ]\n}\n" : "]\n}\n"); }
    bool Failed() const override { return m_failed; }

   private:
    void Put(std::string_view text) {
        const auto size = static_cast<qint64>(text.size());
        if (!m_failed && m_out.write(text.data(), size) != size) m_failed = true;
    }

    QIODevice& m_out;
    // Each line made in the same room: a million of them at a time.
    std::string m_line;
    std::uint64_t m_pictures = 0;
    std::uint64_t m_hotspots = 0;
    bool m_failed = false;
};

// The record's number; an area that has none, its place in the picture.
std::uint64_t IndexOf(const Area& area, std::uint64_t place) {
    const auto* record = std::get_if<RecordOrigin>(&area.origin);
    return record && record->record ? *record->record : place;
}

// A record's alt is its link: "alt" is written only where it says more.
// Missing, the alt is the link's text; null, the area has none.
void AppendAlt(std::string& line, const AreaTexts& texts) {
    const std::string* linkText = texts.link ? texts.link : texts.scriptLink;
    if (!texts.alt) {
        line += ", \"alt\": null";
    } else if (*texts.alt != (linkText ? std::string_view(*linkText) : std::string_view())) {
        line += ", \"alt\": ";
        AppendJson(line, *texts.alt);
    }
}

void AppendMember(std::string& line, std::string_view name, const std::string* text) {
    if (!text) return;
    line += name;
    AppendJson(line, *text);
}

void JsonWriter::Area(const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    const std::uint64_t index = IndexOf(area, m_hotspots);
    m_line = m_hotspots++ ? ",\n" : "\n";
    m_line += "                {\"index\": ";
    AppendNumber(m_line, static_cast<std::int64_t>(index));
    m_line += ", \"shape\": \"";
    m_line += ShapeName(area.shape);
    m_line += "\", \"coords\": [";
    const WrittenCoords coords(area);
    for (std::size_t i = 0; i < coords.Numbers().size(); ++i) {
        if (i) m_line += ", ";
        AppendNumber(m_line, coords.Numbers()[i]);
    }
    m_line += "], \"link\": ";
    // A script link stays as data, under a name no page takes for a link.
    if (texts.link) {
        AppendJson(m_line, *texts.link);
    } else {
        m_line += "null";
        AppendMember(m_line, ", \"scriptLink\": ", texts.scriptLink);
    }
    AppendAlt(m_line, texts);
    AppendMember(m_line, ", \"title\": ", texts.title);
    AppendMember(m_line, ", \"target\": ", texts.target);
    m_line += '}';
    Put(m_line);
}
}  // namespace

QByteArray JsonString(const std::string& text) {
    std::string quoted;
    AppendJson(quoted, text);
    return QByteArray(quoted.data(), static_cast<qsizetype>(quoted.size()));
}

std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out) { return std::make_unique<JsonWriter>(out); }
