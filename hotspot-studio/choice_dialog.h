#pragma once
// A small dialog that asks which one of a list the user takes: a map of a
// page that has several, a picture of a page to give a map.
#include <QStringList>
#include <optional>

class QWidget;

// The index chosen; none for Cancel. The first is chosen to begin with;
// a double click or Enter takes the current one.
std::optional<int> ChooseOne(QWidget* owner, const QString& caption, const QString& question,
                             const QStringList& choices);
