// Arbitrary bytes as a hotspot's link field, read as both hotspot tools read
// it, judged by the script check and written by each of hotspot-export's
// writers. Read back as a browser would take it, no written link may begin
// with a scheme that runs script: what is judged must be what is written.
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "hotspot-export/script_link.h"
#include "hotspot-export/writers.h"
#include "suite/hotspots/record_text.h"

namespace {
// A browser drops leading C0 controls and spaces, and tabs and line breaks
// anywhere; a scheme's letters are ASCII in any case.
bool RunsScript(const QString& href) {
    QString read;
    for (QChar c : href) {
        if (c == '\t' || c == '\n' || c == '\r' || (read.isEmpty() && c.unicode() <= 0x20)) continue;
        read += (c >= 'A' && c <= 'Z') ? QChar(c.unicode() | 0x20) : c;
    }
    return read.startsWith(u"javascript:") || read.startsWith(u"vbscript:") || read.startsWith(u"data:");
}

void CheckXml(const QByteArray& text) {
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if ((xml.name() == u"area" || xml.name() == u"a") &&
            RunsScript(xml.attributes().value("href").toString()))
            __builtin_trap();
    }
    if (xml.hasError()) __builtin_trap();
}

void CheckJson(const QByteArray& text) {
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject()) __builtin_trap();
    for (const QJsonValue& picture : doc.object().value("pictures").toArray())
        for (const QJsonValue& hotspot : picture["hotspots"].toArray())
            if (RunsScript(hotspot["link"].toString())) __builtin_trap();
}

QByteArray Written(std::unique_ptr<HotspotWriter> (*make)(QBuffer&), const Hotspot& spot) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = make(buffer);
    writer->BeginPicture("a.bmp", {16, 16});
    writer->Area(spot);
    writer->EndPicture();
    writer->Finish();
    return buffer.data();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t field[kRecordTextField] = {};
    std::memcpy(field, data, std::min(size, sizeof field));
    Hotspot spot{0, HotspotKind::rect, {1, 1, 9, 9}, ReadRecordText(field), false};
    spot.scriptLink = ScriptScheme(spot.link).has_value();
    // The maps stand one after the other; a root makes them one document.
    CheckXml("<root>" + Written([](QBuffer& out) { return MakeHtmlWriter(out); }, spot) + "</root>");
    CheckXml(Written([](QBuffer& out) { return MakeSvgWriter(out, {16, 16}); }, spot));
    CheckJson(Written([](QBuffer& out) { return MakeJsonWriter(out); }, spot));
    return 0;
}
