/*
 * Makes record text fit for XML and passes the writers' buffer on to the device, remembering a
 * failure for good.
 */
#include "xml_output.h"

#include "markup_text.h"

namespace {
bool XmlAllows(char16_t c) {
    // Surrogate halves pass, as a character beyond U+FFFF is held as two of them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}
}  // namespace

QString XmlSafeText(const std::string& text) {
    QString safe = RecordUnicode(text);
    for (QChar& c : safe)
        if (!XmlAllows(c.unicode())) c = QChar::ReplacementCharacter;
    return safe;
}

void XmlWriter::Flush() {
    if (m_buffer.empty()) return;
    const auto size = static_cast<qint64>(m_buffer.size());
    // A short write counts as a failure too. The buffer is cleared below either way, so it does
    // not grow after one.
    if (!m_failed && m_out.write(m_buffer.data(), size) != size) m_failed = true;
    m_wrote = true;
    m_last = m_buffer.back();
    m_buffer.clear();
}

void XmlWriter::FinishLines() {
    Flush();
    if (m_wrote && m_last != '\n' && !m_failed && m_out.write("\n", 1) != 1) m_failed = true;
}
