#pragma once
// The launcher's window: the suite's programs in a list, each with its icon,
// name and one line on what it does. Activating one (a double click, or
// Enter on the selected one) starts it; the window stays open.
#include <QWidget>
#include <string>

#include "launcher/locations.h"
#include "launcher/process_starter.h"

class QLabel;
class QListWidget;

class LauncherWindow : public QWidget {
   public:
    LauncherWindow(SuiteLocations locations, ProcessStarter& starter, QWidget* parent = nullptr);

    // Starts the named program, or says in the status line why not, also
    // when the program gives up in its first moments.
    void Start(const std::string& name);

    QListWidget* List() const { return m_list; }
    QString Status() const;

   private:
    void AddEntries();

    SuiteLocations m_locations;
    ProcessStarter& m_starter;
    QListWidget* m_list;
    QLabel* m_status;
};
