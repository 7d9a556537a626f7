/*
 * Shows a message box and returns the id of the button chosen. AfxMessageBox fills in a request
 * and hands it to ShowMessageBox, which passes it to the presenter if one is set and otherwise has
 * a QMessageBox built for it. The presenter is one per process, so setting it changes the boxes of
 * all callers until the previous one is put back.
 */
#include "message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "app.h"
#include "owner_widget.h"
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

// Room for the caption and the title bar's buttons beside it.
constexpr int kCaptionButtonsWidth = 96;

// The box is laid out by its text and buttons; a spacer as wide as the
// caption keeps a long caption from being cut off.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    int width = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kCaptionButtonsWidth;
    // A new last row across all columns with no height of its own, so the spacer only sets a least
    // width: a caption of 200 pixels asks for 296. The layout owns the spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int ShowWithQt(const MessageBoxRequest& request) {
    QMessageBox box(IconFor(request.type), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, OwnerWidgetFor(request.owner));
    FitCaption(box);
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    // The first entry becomes the default button, so the order matters.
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
    // When exec's value matches no button offered, a box with several counts as cancelled, even
    // MB_YESNO, which has no Cancel; a lone OK counts as accepted.
    return choices.size() > 1 ? IDCANCEL : IDOK;
}
}  // namespace

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter next) {
    MessageBoxPresenter previous = std::move(presenter());
    presenter() = std::move(next);
    return previous;
}

int ShowMessageBox(const MessageBoxRequest& request) {
    // An empty std::function tests false, which is how an empty presenter brings Qt's box back.
    if (presenter()) return presenter()(request);
    return ShowWithQt(request);
}

int AfxMessageBox(const std::string& text, unsigned type) {
    MessageBoxRequest request;
    request.text = text;
    // The owner stays null, which OwnerWidgetFor turns into the main window if there is one.
    request.caption = AfxGetAppName();
    request.type = type;
    return ShowMessageBox(request);
}
