/*
 * Appends indented XML to the caller's buffer and keeps the open elements on a stack, whose depth
 * gives the indent. A start tag stays unclosed after Start or Empty so that attributes can follow;
 * what comes next closes it. The attribute methods do not check that a start tag is open, so they
 * must be called before any child or text is added.
 */
#include "xml_markup.h"

#include "markup_text.h"

void XmlMarkup::Declaration() {
    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    m_started = true;
}

void XmlMarkup::FinishStartTag() {
    if (!m_inStart) return;
    if (m_inEmpty) {
        m_out += "/>";
        // An empty element gets no end tag, so it leaves the stack as soon as its start tag
        // closes.
        m_open.pop_back();
    } else {
        m_out += '>';
    }
    m_inStart = m_inEmpty = false;
}

// The line break Qt puts before the first element is no part of the output.
void XmlMarkup::Indent(std::size_t level) {
    if (m_started) m_out += '\n';
    m_out.append(4 * level, ' ');
    m_started = true;
}

void XmlMarkup::OpenTag(std::string_view name, bool empty) {
    // Comes before Indent, since closing an empty sibling shortens the stack and so sets the right
    // level.
    FinishStartTag();
    Indent(m_open.size());
    m_out += '<';
    m_out += name;
    m_open.push_back(name);
    m_inStart = true;
    m_inEmpty = empty;
}

void XmlMarkup::Start(std::string_view name) { OpenTag(name, false); }
void XmlMarkup::Empty(std::string_view name) { OpenTag(name, true); }

std::string& XmlMarkup::BeginValue(std::string_view name) {
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    return m_out;
}

void XmlMarkup::Attribute(std::string_view name, std::string_view plain) {
    BeginValue(name) += plain;
    EndValue();
}

void XmlMarkup::Attribute(std::string_view name, std::int64_t number) {
    AppendNumber(BeginValue(name), number);
    EndValue();
}

void XmlMarkup::TextAttribute(std::string_view name, std::string_view text) {
    AppendXml(BeginValue(name), text, XmlPlace::attribute);
    EndValue();
}

// On one line: the end tag follows the text.
void XmlMarkup::TextElement(std::string_view name, std::string_view text) {
    Start(name);
    FinishStartTag();
    AppendXml(m_out, text, XmlPlace::text);
    m_out += "</";
    m_out += name;
    m_out += '>';
    m_open.pop_back();
}

void XmlMarkup::End() {
    if (m_open.empty()) return;
    if (m_inStart && !m_inEmpty) {
        m_out += "/>";
        m_inStart = false;
        m_open.pop_back();
        return;
    }
    // An empty child still open is closed here and the element around it is ended below, so one
    // End serves for both.
    FinishStartTag();
    // Only an empty element was open.
    if (m_open.empty()) return;
    Indent(m_open.size() - 1);
    m_out += "</";
    m_out += m_open.back();
    m_out += '>';
    m_open.pop_back();
}

void XmlMarkup::EndDocument() {
    while (!m_open.empty()) End();
    m_out += '\n';
}
