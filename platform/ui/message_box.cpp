#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "app.h"
#include "wnd.h"

namespace {
MessageBoxPresenter& presenter() {
    static MessageBoxPresenter p;
    return p;
}

QMessageBox::Icon IconFor(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowWithQt(const MessageBoxRequest& request) {
    QWidget* parent = request.owner ? request.owner->Widget() : nullptr;
    QMessageBox box(IconFor(request.type), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, parent);
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (request.type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNO:
            choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
            break;
        case MB_YESNOCANCEL:
            choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        default:
            choices = {{QMessageBox::Ok, IDOK}};
            break;
    }
    for (const auto& c : choices) box.addButton(c.button);
    box.setDefaultButton(choices.front().button);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == pressed) return c.result;
    return choices.size() > 1 ? IDCANCEL : IDOK;
}
}  // namespace

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter next) {
    MessageBoxPresenter previous = std::move(presenter());
    presenter() = std::move(next);
    return previous;
}

int ShowMessageBox(const MessageBoxRequest& request) {
    if (presenter()) return presenter()(request);
    return ShowWithQt(request);
}

int AfxMessageBox(const std::string& text, unsigned type) {
    MessageBoxRequest request;
    request.text = text;
    request.caption = AfxGetAppName();
    request.type = type;
    return ShowMessageBox(request);
}
