#include "writers.h"

#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <utility>

namespace {
// Qt's plain decoding drops a U+FEFF that starts a text. A link must keep
// it: the script check read it as the start of a relative link, and without
// it a browser reads the scheme that follows.
QString RecordUnicode(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

const char* ShapeName(HotspotKind kind) { return RecordKindOf(kind).shapeName; }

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
    return QString::fromLatin1(QUrl::toPercentEncoding(RecordUnicode(title)));
}

// U+FEFF in UTF-8. Written as a reference, it cannot be taken for a mark a
// reader drops, and it shows.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kByteOrderMarkReference[] = "&#xFEFF;";

// Passes Qt's auto-formatted XML on as lines: it starts with a line break
// and ends without one. Every U+FEFF goes as a reference; it stands only in
// text and attribute values, where a reference means the same.
class XmlLines : public QIODevice {
   public:
    explicit XmlLines(QIODevice& out) : m_out(out) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    void Finish() {
        if (!m_held.isEmpty()) Put(std::exchange(m_held, {}));
        if (m_started && m_last != '\n') m_out.write("\n", 1);
    }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        qint64 skip = 0;
        while (!m_started && skip < size && data[skip] == '\n') ++skip;
        if (skip == size) return size;
        m_started = true;
        QByteArray text = std::exchange(m_held, {}) + QByteArray(data + skip, size - skip);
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

   private:
    bool Put(const QByteArray& text) {
        if (text.isEmpty()) return true;
        if (m_out.write(text) != text.size()) return false;
        m_last = text.back();
        return true;
    }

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

class HtmlWriter : public XmlWriter {
   public:
    using XmlWriter::XmlWriter;
    void BeginPicture(const std::string& title, PictureSize) override {
        m_xml.writeStartElement("map");
        m_xml.writeAttribute("name", XmlSafeText(title));
    }
    void Area(const Hotspot& spot) override {
        m_xml.writeEmptyElement("area");
        m_xml.writeAttribute("shape", ShapeName(spot.kind));
        m_xml.writeAttribute("coords", Coords(spot, ','));
        if (spot.scriptLink)
            m_xml.writeAttribute("nohref", "nohref");
        else
            m_xml.writeAttribute("href", XmlSafeText(spot.link));
        m_xml.writeAttribute("alt", XmlSafeText(spot.link));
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
    void Area(const Hotspot& spot) override {
        // A script link leaves the shape and its text, outside any <a>.
        if (!spot.scriptLink) {
            m_xml.writeStartElement("a");
            m_xml.writeAttribute("href", XmlSafeText(spot.link));
        }
        WriteShape(spot);
        if (!spot.scriptLink) m_xml.writeEndElement();
    }
    void EndPicture() override { m_xml.writeEndElement(); }
    void Finish() override {
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        FinishLines();
    }

   private:
    void WriteShape(const Hotspot& spot) {
        m_xml.writeStartElement(spot.kind == HotspotKind::rect ? "rect" : "polygon");
        if (spot.kind == HotspotKind::rect) {
            m_xml.writeAttribute("x", QString::number(spot.coords[0]));
            m_xml.writeAttribute("y", QString::number(spot.coords[1]));
            m_xml.writeAttribute("width", QString::number(std::int64_t{spot.coords[2]} - spot.coords[0]));
            m_xml.writeAttribute("height", QString::number(std::int64_t{spot.coords[3]} - spot.coords[1]));
        } else {
            m_xml.writeAttribute("points", Coords(spot, ' '));
        }
        m_xml.writeAttribute("fill", "none");
        m_xml.writeAttribute("stroke", "red");
        // The inside follows the link too, not the outline alone.
        m_xml.writeAttribute("pointer-events", "visible");
        m_xml.writeTextElement("title", XmlSafeText(spot.link));
        m_xml.writeEndElement();
    }

    std::int64_t m_top = 0;
};

// {"pictures": [{"title": ..., "hotspots": [{...}, ...]}, ...]}, a hotspot a line.
class JsonWriter : public HotspotWriter {
   public:
    explicit JsonWriter(QIODevice& out) : m_out(out) { Put("{\n    \"pictures\": ["); }
    void BeginPicture(const std::string& title, PictureSize) override {
        Put(m_pictures++ ? ",\n" : "\n");
        Put("        {\n            \"title\": " + JsonString(title) + ",\n            \"hotspots\": [");
        m_hotspots = 0;
    }
    void Area(const Hotspot& spot) override {
        QByteArray line = m_hotspots++ ? ",\n" : "\n";
        line += "                {\"index\": " + QByteArray::number(spot.index) + ", \"shape\": \"" +
                ShapeName(spot.kind) + "\", \"coords\": [";
        for (std::size_t i = 0; i < spot.coords.size(); ++i)
            line += (i ? ", " : "") + QByteArray::number(spot.coords[i]);
        // A script link stays as data, under a name no page takes for a link.
        line += spot.scriptLink ? "], \"link\": null, \"scriptLink\": " : "], \"link\": ";
        line += JsonString(spot.link) + "}";
        Put(line);
    }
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
}  // namespace

QString XmlSafeText(const std::string& text) {
    QString safe = RecordUnicode(text);
    for (QChar& c : safe)
        if (!XmlAllows(c.unicode())) c = QChar::ReplacementCharacter;
    return safe;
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

std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out) { return std::make_unique<HtmlWriter>(out); }
std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out) { return std::make_unique<JsonWriter>(out); }
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total) {
    return std::make_unique<SvgWriter>(out, total);
}
