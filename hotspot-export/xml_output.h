#pragma once
// What the XML-based writers share: markup laid out as Qt's auto-formatting
// stream writer lays it out, passed on as lines (it ends with a line break),
// and the record texts as XML may hold them.
#include <QIODevice>
#include <string>

#include "writers.h"
#include "xml_markup.h"

class XmlWriter : public HotspotWriter {
   public:
    explicit XmlWriter(QIODevice& out) : m_xml(m_buffer), m_out(out) {}
    bool Failed() const override { return m_failed; }

   protected:
    // What a call wrote leaves with it: the output follows the reading.
    void Flush();
    void FinishLines();
    // What is written from here on is lost, as when the device refused it.
    void Fail() { m_failed = true; }

    std::string m_buffer;
    XmlMarkup m_xml;

   private:
    QIODevice& m_out;
    bool m_failed = false;
    bool m_wrote = false;
    char m_last = 0;
};
