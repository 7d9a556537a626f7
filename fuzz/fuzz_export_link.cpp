// Arbitrary bytes as a hotspot's link field, read as both hotspot tools read
// it (an area of the imagemap model), judged by the script check and written
// by each of hotspot-export's writers. Read back as a browser would take it,
// no written link may begin with a scheme that runs script: what is judged
// must be what is written.
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "hotspot-export/writers.h"
#include "imagemap/record_area.h"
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

QByteArray Written(std::unique_ptr<HotspotWriter> (*make)(QBuffer&), const Area& area) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = make(buffer);
    writer->BeginPicture("a.bmp", {16, 16});
    writer->Area(area);
    writer->EndPicture();
    writer->Finish();
    return buffer.data();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A rectangle's record with the bytes as its link, read as the tools read it.
    std::vector<std::uint8_t> record(RecordKindOf(HotspotKind::rect).recordSize, 0);
    std::memcpy(record.data() + kLinkTextOffset, data, std::min(size, kRecordTextField));
    const std::optional<Area> area = AreaFromRecord(HotspotKind::rect, record.data(), 0);
    if (!area) __builtin_trap();
    // The maps stand one after the other; a root makes them one document.
    CheckXml("<root>" + Written([](QBuffer& out) { return MakeHtmlWriter(out); }, *area) + "</root>");
    CheckXml(Written([](QBuffer& out) { return MakeSvgWriter(out, {16, 16}); }, *area));
    CheckXml("<root>" + Written([](QBuffer& out) { return MakeResponsiveWriter(out); }, *area) + "</root>");
    CheckJson(Written([](QBuffer& out) { return MakeJsonWriter(out); }, *area));
    return 0;
}
