#include "message_box.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A title bar holds the window's icon and three buttons, each about as wide
// as the bar is high, and the caption in a bold face; one more for luck.
constexpr int kTitleBarButtons = 5;

int CaptionRoom(const QFontMetrics& fm, const QString& caption) {
    return fm.horizontalAdvance(caption) * 5 / 4 + kTitleBarButtons * (fm.height() + 8);
}

}  // namespace

int AskInBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
             const std::vector<BoxButton>& buttons, int defaultButton, int escapeButton) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
    std::vector<QPushButton*> added;
    for (const BoxButton& b : buttons) added.push_back(box.addButton(b.text, b.role));
    box.setDefaultButton(added.at(std::size_t(defaultButton)));
    box.setEscapeButton(added.at(std::size_t(escapeButton)));
    // The box sizes itself to its layout: a spacer as wide as the caption
    // needs makes it no narrower.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionRoom(box.fontMetrics(), caption), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    return escapeButton;
}
