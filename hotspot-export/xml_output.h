#pragma once
// What the XML-based writers share: Qt's stream writer on a device that
// passes its output on as lines, and the record texts as XML may hold them.
#include <QIODevice>
#include <QString>
#include <QXmlStreamWriter>
#include <cstdint>
#include <span>
#include <string>

#include "writers.h"

// A record's text as Unicode, a U+FEFF that starts it kept.
QString RecordUnicode(const std::string& text);
// The title as a relative URL: it names a file beside the page; encoded,
// its ':', '#' or '?' cannot make it a scheme, a fragment or a query.
QString PictureUrl(const std::string& title);
// The numbers, `pairSeparator` between points and ',' within them.
QString CoordsText(std::span<const std::int32_t> numbers, QChar pairSeparator);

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
