// {"pictures": [{"title": ..., "hotspots": [{...}, ...]}, ...]}, a hotspot a
// line.
#include <variant>

#include "writers.h"
#include "written_area.h"
#include "xml_output.h"

namespace {
class JsonWriter : public HotspotWriter {
   public:
    explicit JsonWriter(QIODevice& out) : m_out(out) { Put("{\n    \"pictures\": ["); }
    void BeginPicture(const std::string& title, PictureSize) override {
        Put(m_pictures++ ? ",\n" : "\n");
        Put("        {\n            \"title\": " + JsonString(title) + ",\n            \"hotspots\": [");
        m_hotspots = 0;
    }
    void Area(const ::Area& area) override;
    void EndPicture() override { Put(m_hotspots ? "\n            ]\n        }" : "]\n        }"); }
    void Finish() override { Put(m_pictures ? "\n    ]\n}\n" : "]\n}\n"); }
    bool Failed() const override { return m_failed; }

   private:
    void Put(const QByteArray& text) {
        if (!m_failed && m_out.write(text) != text.size()) m_failed = true;
    }

    QIODevice& m_out;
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
QByteArray AltMember(const AreaTexts& texts) {
    const std::string* linkText = texts.link ? texts.link : texts.scriptLink;
    if (!texts.alt) return ", \"alt\": null";
    if (*texts.alt == (linkText ? *linkText : std::string())) return {};
    return ", \"alt\": " + JsonString(*texts.alt);
}

void JsonWriter::Area(const ::Area& area) {
    const AreaTexts texts = TextsOf(area);
    const std::uint64_t index = IndexOf(area, m_hotspots);
    // Appended piece by piece into room made once: a million lines at a time.
    QByteArray line;
    line.reserve(256);
    line += m_hotspots++ ? ",\n" : "\n";
    line += "                {\"index\": ";
    line += QByteArray::number(qulonglong(index));
    line += ", \"shape\": \"";
    line += ShapeName(area.shape);
    line += "\", \"coords\": [";
    const WrittenCoords coords(area);
    for (std::size_t i = 0; i < coords.Numbers().size(); ++i) {
        if (i) line += ", ";
        line += QByteArray::number(coords.Numbers()[i]);
    }
    line += "], \"link\": ";
    // A script link stays as data, under a name no page takes for a link.
    if (texts.link) {
        line += JsonString(*texts.link);
    } else {
        line += "null";
        if (texts.scriptLink) line += ", \"scriptLink\": " + JsonString(*texts.scriptLink);
    }
    line += AltMember(texts);
    if (texts.title) line += ", \"title\": " + JsonString(*texts.title);
    if (texts.target) line += ", \"target\": " + JsonString(*texts.target);
    line += '}';
    Put(line);
}
}  // namespace

QByteArray JsonString(const std::string& text) {
    const QString unicode = RecordUnicode(text);
    QString quoted = "\"";
    for (qsizetype i = 0; i < unicode.size(); ++i) {
        const char16_t c = unicode[i].unicode();
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\b':
                quoted += "\\b";
                break;
            case '\f':
                quoted += "\\f";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '/':
                quoted += (i > 0 && unicode[i - 1] == '<') ? "\\/" : "/";
                break;
            default:
                // Line and paragraph separators end a line in older script;
                // U+FEFF would be dropped by a reader that takes it for a mark.
                if (c < 0x20 || c == 0x2028 || c == 0x2029 || c == 0xFEFF)
                    quoted += QString("\\u%1").arg(unsigned(c), 4, 16, QChar('0'));
                else
                    quoted += QChar(c);
        }
    }
    quoted += '"';
    return quoted.toUtf8();
}

std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out) { return std::make_unique<JsonWriter>(out); }
