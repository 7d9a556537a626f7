/*
 * Counts UTF-8 bytes and trims an edit to a byte limit by comparing the new text with the last
 * accepted one. Text set by the program comes between BeginSet and EndSet, which pause the limit
 * and then record the new baseline.
 */
#include "byte_limit.h"

#include <QLineEdit>
#include <algorithm>

int Utf8Bytes(const QString& text) {
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            // A lone surrogate falls here and counts 3.
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

ByteLimitValidator::ByteLimitValidator(QLineEdit* edit, int bytes)
    : QValidator(edit), m_limit(bytes), m_accepted(edit->text()), m_set(edit->text()) {}

void ByteLimitValidator::EndSet(const QString& text) {
    m_setting = false;
    m_set = text;
    m_accepted = text;
}

QValidator::State ByteLimitValidator::validate(QString& input, int& pos) const {
    // Text no longer in bytes than the accepted one passes even above the limit, so an overlong
    // text set by the program can still be edited down.
    if (m_setting || input == m_accepted || input == m_set || Utf8Bytes(input) <= m_limit ||
        Utf8Bytes(input) <= Utf8Bytes(m_accepted)) {
        m_accepted = input;
        return Acceptable;
    }
    // The edit put `inserted` between what it kept of the text before and after.
    const QString& before = m_accepted;
    const qsizetype most = std::min(before.size(), input.size());
    qsizetype head = 0;
    while (head < most && before[head] == input[head]) ++head;
    // Stopping at most - head keeps the two from overlapping: "aa" to "aaa" gives head 2, tail 0
    // and one inserted "a".
    qsizetype tail = 0;
    while (tail < most - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail]) ++tail;
    // Never keep half a surrogate pair in the head.
    if (head > 0 && input[head - 1].isHighSurrogate()) --head;
    const QString kept = input.left(head) + input.right(tail);
    const QString inserted = input.mid(head, input.size() - head - tail);
    int room = m_limit - Utf8Bytes(kept);
    qsizetype fits = 0;
    // With limit 6 and "xéy" put after the b of "abcd", 4 bytes are kept and room is 2; x fits, é
    // needs 2 bytes where 1 is left and ends the loop, giving "abxcd" and cursor 3.
    while (fits < inserted.size()) {
        const qsizetype next =
            fits + (inserted[fits].isHighSurrogate() && fits + 1 < inserted.size() ? 2 : 1);
        const int bytes = Utf8Bytes(inserted.mid(fits, next - fits));
        if (bytes > room) break;
        room -= bytes;
        fits = next;
    }
    if (fits == 0) return Invalid;
    input = input.left(head) + inserted.left(fits) + input.right(tail);
    pos = static_cast<int>(head + fits);
    m_accepted = input;
    return Acceptable;
}
