/*
 * Sends a file request to the installed presenter, or to a modal Qt dialog when none is set. The
 * presenter lives in one function-local static that SetFileDialogPresenter swaps and
 * ShowFileDialog reads at each call, so a swap takes effect from the next request on.
 */
#include "file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "owner_widget.h"

namespace {
FileDialogPresenter& presenter() {
    static FileDialogPresenter p;
    return p;
}

std::optional<std::string> ShowWithQt(const FileDialogRequest& r) {
    QWidget* parent = OwnerWidgetFor(r.owner);
    QString folder = r.initialFolder.empty() ? QDir::currentPath() : QString::fromStdString(r.initialFolder);
    QFileDialog dialog(parent, r.open ? "Open" : "Save As", folder);
    dialog.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(r.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's own dialog matches name filters without regard to letter case,
    // so "*.bmp" also finds ".BMP" files; desktop dialogs may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(QString::fromStdString(r.filterName.empty() ? "All files (*)" : r.filterName));
    // Cancelling and accepting with nothing selected both come back as nullopt, so front() below
    // has an element to read.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
}  // namespace

FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter next) {
    // The move leaves the stored function in an unspecified state, so the assignment below must
    // follow at once.
    FileDialogPresenter previous = std::move(presenter());
    presenter() = std::move(next);
    return previous;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
    if (presenter()) return presenter()(request);
    return ShowWithQt(request);
}
