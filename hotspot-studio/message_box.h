#pragma once
// The studio's message boxes: every button has its letter, and the box is
// wide enough for a window manager's title bar to show the caption whole
// beside the window's icon and buttons.
#include <QMessageBox>
#include <QString>
#include <vector>

struct BoxButton {
    QString text;  // with its mnemonic: "&Save"
    QMessageBox::ButtonRole role;
};

// Shows the box modally over owner; returns the index of the button chosen.
// Enter chooses the default, Esc and the close box the escape button.
int AskInBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
             const std::vector<BoxButton>& buttons, int defaultButton, int escapeButton);
