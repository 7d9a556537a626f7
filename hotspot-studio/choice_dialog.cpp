/*
 * Runs a modal list dialog built on the spot and turns the way it closed into a row index or
 * nothing.
 */
#include "choice_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<int> ChooseOne(QWidget* owner, const QString& caption, const QString& question,
                             const QStringList& choices) {
    QDialog dialog(owner);
    dialog.setWindowTitle(caption);
    // The layout hands the widgets added to it to the dialog, so they are freed when it leaves
    // scope.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(question);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget;
    list->addItems(choices);
    list->setCurrentRow(0);
    // With a buddy, an ampersand in a plain-text question marks a shortcut key that moves the
    // focus to the list.
    label->setBuddy(list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText("&Open");
    buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    // With no choices the current row stays -1, so even accepting gives none.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return list->currentRow();
}
