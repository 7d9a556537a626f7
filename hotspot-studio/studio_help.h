#pragma once
// The Help menu's windows: every command of the menus with its keys, read
// from the actions themselves so that the list cannot drift from them, and
// the studio's name, version and what it is for.
#include <QMenuBar>
#include <QString>
#include <vector>

struct ShortcutRow {
    QString menu;
    QString command;
    QString keys;
};
// Each action of each menu (and submenu) in the menus' order, then the
// keys the canvas takes itself.
std::vector<ShortcutRow> ShortcutRows(const QMenuBar& menus);
// Modal over owner, the rows in a table.
void ShowShortcuts(QWidget* owner, const QMenuBar& menus);

QString AboutText();
// Modal over owner, with owner's window icon.
void ShowAbout(QWidget* owner);
