// The export's writers as they stood on Qt's QXmlStreamWriter and QString,
// kept here as the reference the writers' own bytes are held to: the same
// output, byte for byte, whatever the areas hold.
#include "reference_writers.h"

#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <utility>
#include <variant>

#include "hotspot-export/written_area.h"

namespace reference {
namespace {

bool XmlAllows(char16_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// U+FEFF in UTF-8. Written as a reference, it cannot be taken for a mark a
// reader drops, and it shows.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kByteOrderMarkReference[] = "&#xFEFF;";

// Qt's plain decoding drops a U+FEFF that starts a text. A link must keep
// it: the script check read it as the start of a relative link, and without
// it a browser reads the scheme that follows.
QString RecordUnicode(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

QString PictureUrl(const std::string& title) {
    return QString::fromLatin1(QUrl::toPercentEncoding(RecordUnicode(title)));
}

QString CoordsText(std::span<const std::int32_t> numbers, QChar pairSeparator) {
    QString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += (i % 2 == 0) ? pairSeparator : QChar(',');
        text += QString::number(numbers[i]);
    }
    return text;
}

QString XmlSafeText(const std::string& text) {
    QString safe = RecordUnicode(text);
    for (QChar& c : safe)
        if (!XmlAllows(c.unicode())) c = QChar::ReplacementCharacter;
    return safe;
}

// Passes Qt's auto-formatted XML on as lines: it starts with a line break
// and ends without one. Every U+FEFF goes as a reference; it stands only in
// text and attribute values, where a reference means the same.
class XmlLines : public QIODevice {
   public:
    explicit XmlLines(QIODevice& out) : m_out(out) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    void Finish();

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

   private:
    bool Put(QByteArrayView text);

    QIODevice& m_out;
    QByteArray m_held;
    bool m_started = false;
    char m_last = 0;
};

class XmlWriter : public HotspotWriter {
   public:
    explicit XmlWriter(QIODevice& out) : m_lines(out), m_xml(&m_lines) { m_xml.setAutoFormatting(true); }
    bool Failed() const override { return m_xml.hasError(); }

   protected:
    void FinishLines() { m_lines.Finish(); }
    XmlLines m_lines;
    QXmlStreamWriter m_xml;
};

void XmlLines::Finish() {
    if (!m_held.isEmpty()) Put(std::exchange(m_held, {}));
    if (m_started && m_last != '\n') m_out.write("\n", 1);
}

qint64 XmlLines::writeData(const char* data, qint64 size) {
    qint64 skip = 0;
    while (!m_started && skip < size && data[skip] == '\n') ++skip;
    if (skip == size) return size;
    m_started = true;
    const QByteArrayView chunk(data + skip, size - skip);
    // Nearly every write holds no byte of a mark: passed on as it is.
    if (m_held.isEmpty() && !chunk.contains('\xEF')) return Put(chunk) ? size : -1;
    QByteArray text = std::exchange(m_held, {});
    text += chunk;
    // The start of a mark waits for the rest of it.
    const QByteArrayView mark(kByteOrderMark);
    for (qsizetype keep = std::min<qsizetype>(mark.size() - 1, text.size()); keep > 0; --keep)
        if (mark.startsWith(QByteArrayView(text).last(keep))) {
            m_held = text.last(keep);
            text.chop(keep);
            break;
        }
    text.replace(kByteOrderMark, kByteOrderMarkReference);
    return Put(text) ? size : -1;
}

bool XmlLines::Put(QByteArrayView text) {
    if (text.isEmpty()) return true;
    if (m_out.write(text.data(), text.size()) != text.size()) return false;
    m_last = text.back();
    return true;
}

QString Number(std::int64_t n) { return QString::number(n); }

void StartRect(QXmlStreamWriter& xml, std::int64_t x, std::int64_t y, std::int64_t width,
               std::int64_t height) {
    xml.writeStartElement("rect");
    xml.writeAttribute("x", Number(x));
    xml.writeAttribute("y", Number(y));
    xml.writeAttribute("width", Number(width));
    xml.writeAttribute("height", Number(height));
}

void StartSvgShape(QXmlStreamWriter& xml, const Area& area, PictureSize picture) {
    const WrittenCoords coords(area);
    switch (area.shape) {
        case AreaShape::rect:
            // Too few numbers: a browser's map hits nothing, nor may this.
            if (coords.Numbers().size() < 4) {
                StartRect(xml, 0, 0, 0, 0);
                return;
            }
            StartRect(xml, coords.At(0), coords.At(1), std::int64_t{coords.At(2)} - coords.At(0),
                      std::int64_t{coords.At(3)} - coords.At(1));
            return;
        case AreaShape::circle:
            xml.writeStartElement("circle");
            xml.writeAttribute("cx", Number(coords.At(0)));
            xml.writeAttribute("cy", Number(coords.At(1)));
            // SVG refuses a negative radius; a browser's map hits nothing there.
            xml.writeAttribute("r", Number(std::max(coords.At(2), 0)));
            return;
        case AreaShape::poly:
            xml.writeStartElement("polygon");
            xml.writeAttribute("points", CoordsText(coords.Numbers(), ' '));
            return;
        case AreaShape::defaultArea:
            StartRect(xml, 0, 0, picture.width, picture.height);
            return;
    }
}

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

QByteArray JsonString(const std::string& text);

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

}  // namespace

std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out) { return std::make_unique<HtmlWriter>(out); }
std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out) { return std::make_unique<JsonWriter>(out); }
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total) {
    return std::make_unique<SvgWriter>(out, total);
}
std::unique_ptr<HotspotWriter> MakeResponsiveWriter(QIODevice& out) {
    return std::make_unique<ResponsiveWriter>(out);
}
}  // namespace reference
