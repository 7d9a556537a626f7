/*
 * Creates push buttons and static labels as Qt child widgets and ties them to their CWnd objects
 * through AttachControlWidget. Each create method refuses, with false, a second creation or a
 * parent without a widget. A button's click travels from the Qt signal to the parent's OnCommand.
 */
#include "button.h"

#include <QLabel>
#include <QPushButton>

#include "icon.h"

bool CButton::Create(const std::string& caption, unsigned long style, const CRect& rect, CWnd* parent,
                     unsigned id) {
    if (IsWindow() || !parent || !parent->Widget()) return false;
    auto* button = new QPushButton(QString::fromStdString(caption), parent->Widget());
    button->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // Parent and id are looked up at the click, not at creation, and a click without a parent is
    // dropped.
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (CWnd* p = GetParent()) p->OnCommand(GetDlgCtrlID());
    });
    AttachControlWidget(button, parent, id, style);
    ClientResized(rect.Width(), rect.Height());
    return true;
}

void CButton::Click() {
    if (auto* button = qobject_cast<QPushButton*>(Widget())) button->click();
}

unsigned CButton::Mnemonic() const {
    auto* button = qobject_cast<QPushButton*>(Widget());
    if (!button) return 0;
    const QString text = button->text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // A doubled '&' stands for a literal one and both are skipped: "A && &b" gives 'B'.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper().unicode();
    }
    return 0;
}

bool CStatic::CreateText(const std::string& text, const CRect& rect, CWnd* parent, unsigned id) {
    if (IsWindow() || !parent || !parent->Widget()) return false;
    auto* label = new QLabel(QString::fromStdString(text), parent->Widget());
    label->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    AttachControlWidget(label, parent, id, WS_CHILD | WS_VISIBLE);
    return true;
}

bool CStatic::CreateIcon(int iconId, const CRect& rect, CWnd* parent, unsigned id) {
    if (IsWindow() || !parent || !parent->Widget()) return false;
    auto* label = new QLabel(parent->Widget());
    // Without an icon the label stays empty; it is 32 by 32 in either case, whatever the size of
    // rect.
    if (HICON icon = LoadIcon(iconId)) label->setPixmap(QIconFromResource(*icon).pixmap(32, 32));
    label->setGeometry(rect.left, rect.top, 32, 32);
    AttachControlWidget(label, parent, id, WS_CHILD | WS_VISIBLE);
    return true;
}
