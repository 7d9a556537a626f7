#include "edit.h"

#include <QLineEdit>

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
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) edit->setText(QString::fromStdString(text));
}

std::string CEdit::GetWindowText() const {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    return edit ? edit->text().toStdString() : std::string();
}

void CEdit::LimitText(int chars) {
    if (auto* edit = qobject_cast<QLineEdit*>(Widget()))
        edit->setMaxLength(chars > 0 ? chars : kDefaultLimit);
}

int CEdit::GetLimitText() const {
    auto* edit = qobject_cast<QLineEdit*>(Widget());
    return edit ? edit->maxLength() : 0;
}

void CEdit::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
        if (end < 0) end = static_cast<int>(edit->text().size());
        edit->setSelection(start, end - start);
    }
}
