/*
 * Wraps a QLineEdit as an edit control whose length limit counts either characters or UTF-8 bytes.
 * Characters use the line edit's own maximum length, bytes a ByteLimitValidator. The validator's
 * presence tells the other methods which limit is in force.
 */
#include "edit.h"

#include <QLineEdit>

#include "byte_limit.h"

namespace {
// The classic limit of an edit control nobody limited.
constexpr int kDefaultLimit = 30000;
}  // namespace

bool CEdit::Create(unsigned long style, const CRect& rect, CWnd* parent, unsigned id) {
    if (IsWindow() || !parent || !parent->Widget()) return false;
    auto* edit = new QLineEdit(parent->Widget());
    edit->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    edit->setMaxLength(kDefaultLimit);
    AttachControlWidget(edit, parent, id, style);
    return true;
}

void CEdit::SetWindowText(const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    if (!edit) return;
    const QString value = QString::fromStdString(text);
    auto* bytes = dynamic_cast<ByteLimitValidator*>(const_cast<QValidator*>(edit->validator()));
    // Brackets a text set by the program, so the validator can tell it from typing. EndSet gets
    // the text read back, since setText may have cut it to the maximum length.
    if (bytes) bytes->BeginSet();
    edit->setText(value);
    if (bytes) bytes->EndSet(edit->text());
}

std::string CEdit::GetWindowText() const {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    return edit ? edit->text().toStdString() : std::string();
}

// A count of zero or less brings back the default of 30000 characters, whichever unit is given.
void CEdit::LimitText(int count, LimitUnit unit) {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    if (!edit) return;
    const QValidator* old = edit->validator();
    if (unit == LimitUnit::utf8Bytes && count > 0) {
        // A character takes at least one byte, so the character limit can
        // stay at its default without cutting what the program sets.
        edit->setMaxLength(kDefaultLimit);
        edit->setValidator(new ByteLimitValidator(edit, count));
    } else {
        edit->setValidator(nullptr);
        edit->setMaxLength(count > 0 ? count : kDefaultLimit);
    }
    // Deleted only after the line edit has let go of it; a validator of another type is left
    // alone.
    delete dynamic_cast<const ByteLimitValidator*>(old);
}

int CEdit::GetLimitText() const {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    if (!edit) return 0;
    if (auto* bytes = dynamic_cast<const ByteLimitValidator*>(edit->validator())) return bytes->Limit();
    return edit->maxLength();
}

void CEdit::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
        // A negative end means the end of the text: SetSel(2, -1) on "hello" selects the 3
        // characters from 2 to 5.
        if (end < 0) end = static_cast<int>(edit->text().size());
        edit->setSelection(start, end - start);
    }
}
