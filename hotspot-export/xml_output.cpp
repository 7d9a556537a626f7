#include "xml_output.h"

#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {
bool XmlAllows(char16_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// U+FEFF in UTF-8. Written as a reference, it cannot be taken for a mark a
// reader drops, and it shows.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kByteOrderMarkReference[] = "&#xFEFF;";
}  // namespace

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
