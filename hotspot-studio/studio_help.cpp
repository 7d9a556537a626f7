/*
 * Walks the live menu bar, submenus included, into rows of menu path, label and keys, and shows
 * them in a table; the canvas's own keys, which come from CanvasView, go last. The about text has
 * a window of its own. Both windows are built on the stack and run their own event loop, so each
 * function returns once its window is closed.
 */
#include "studio_help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "canvas_view.h"

namespace {
// "&Copy" as a menu shows it: "Copy".
QString Shown(QString text) {
    // A doubled ampersand stands for a real one, so it is parked as a control character while the
    // single ones, which mark the access key, are removed: "Cut && &Paste" becomes "Cut & Paste".
    text.replace("&&", QChar(0x1));
    text.remove('&');
    return text.replace(QChar(0x1), "&");
}

void AddRows(const QMenu& menu, const QString& path, std::vector<ShortcutRow>& rows) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        // An action that opens a submenu gets no row itself; its entries do, under a longer path
        // such as "File > Recent".
        if (const QMenu* sub = action->menu()) {
            AddRows(*sub, path + " > " + Shown(sub->title()), rows);
            continue;
        }
        QStringList keys;
        // An action without keys keeps its row, with an empty last cell.
        for (const QKeySequence& k : action->shortcuts()) keys << k.toString(QKeySequence::NativeText);
        rows.push_back({path, Shown(action->text()), keys.join(", ")});
    }
}
}  // namespace

std::vector<ShortcutRow> ShortcutRows(const QMenuBar& menus) {
    std::vector<ShortcutRow> rows;
    for (const QAction* action : menus.actions())
        if (const QMenu* menu = action->menu()) AddRows(*menu, Shown(menu->title()), rows);
    for (const auto& [keys, what] : CanvasView::KeyHelp()) rows.push_back({"Canvas", what, keys});
    return rows;
}

void ShowShortcuts(QWidget* owner, const QMenuBar& menus) {
    QDialog dialog(owner);
    dialog.setWindowTitle("Keyboard Shortcuts");
    const std::vector<ShortcutRow> rows = ShortcutRows(menus);
    // Made without a parent: the layout hands the table and the buttons to the dialog, which
    // deletes them when it goes out of scope.
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3);
    table->setHorizontalHeaderLabels({"Menu", "Command", "Keys"});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        table->setItem(row, 0, new QTableWidgetItem(rows[i].menu));
        table->setItem(row, 1, new QTableWidgetItem(rows[i].command));
        table->setItem(row, 2, new QTableWidgetItem(rows[i].keys));
    }
    table->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so this is the signal its click sends.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(720, 560);
    dialog.exec();
}

QString AboutText() {
    return QString(
               "<b>hotspot-studio</b> %1<p>A picture's hotspots, from both hotspot editors' files, "
               "edited with undo and zoom, every one in sight; image maps taken from web pages and "
               "written out as HTML, JSON or SVG.</p>")
        .arg(SUITE_VERSION);
}

void ShowAbout(QWidget* owner) {
    QMessageBox box(owner);
    box.setWindowTitle("About hotspot-studio");
    box.setTextFormat(Qt::RichText);
    box.setText(AboutText());
    // The owner is read here, so it must not be null.
    box.setIconPixmap(owner->windowIcon().pixmap(64));
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}
