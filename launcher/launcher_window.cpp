/*
 * Shows the catalogue's programs that are present as rows of a list and turns an activated row
 * into a start. Each row carries its program's name as item data; activation hands that to Start,
 * which gets a command from the locations, passes it to the starter and writes the outcome into
 * the status label. The starter may report once more through a callback, so a success shown first
 * can give way to a failure. It is held by reference and must outlive its use here.
 */
#include "launcher/launcher_window.h"

#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "launcher/catalogue.h"

namespace {

constexpr int kIconSize = 48;
constexpr int kThemeSizes[] = {16, 32, 48, 256};

QIcon ThemeIcon(const std::filesystem::path& hicolor, std::string_view name) {
    QIcon icon;
    for (const int size : kThemeSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QString file =
            QString::fromStdString((hicolor / folder / "apps" / (std::string(name) + ".png")).string());
        // Sizes without a file are skipped; if none is found the icon stays null and the row shows
        // its text alone.
        if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

std::string CannotStart(const std::string& name, const std::string& problem) {
    return name + " could not be started: " + problem;
}

}  // namespace

LauncherWindow::LauncherWindow(SuiteLocations locations, ProcessStarter& starter, QWidget* parent)
    : QWidget(parent),
      m_locations(std::move(locations)),
      m_starter(starter),
      m_list(new QListWidget(this)),
      m_status(new QLabel(this)) {
    setWindowTitle("Multimedia suite");
    setWindowIcon(ThemeIcon(m_locations.IconTheme(), "suite-launcher"));
    m_list->setIconSize(QSize(kIconSize, kIconSize));
    m_list->setSpacing(4);
    m_list->setUniformItemSizes(true);
    m_status->setWordWrap(true);
    m_status->setText("Double-click a program, or select it and press Enter, to start it.");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_status);
    // Comes after the hint is set, because an empty list replaces that hint with its own message.
    AddEntries();
    // The platform decides whether one click or two activate an item; Enter always does.
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Start(item->data(Qt::UserRole).toString().toStdString()); });
    // The launcher holds nothing to lose, so it closes at once.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_Q)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    resize(620, 560);
}

// Only the programs that are there: a build may lack some, an install too.
void LauncherWindow::AddEntries() {
    for (const CatalogueEntry& entry : Catalogue()) {
        if (!m_locations.HasProgram(std::string(entry.name))) continue;
        const QString name = QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
        const QString line =
            QString::fromUtf8(entry.description.data(), static_cast<qsizetype>(entry.description.size()));
        auto* item =
            new QListWidgetItem(ThemeIcon(m_locations.IconTheme(), entry.name), name + "\n" + line, m_list);
        // The shown text also holds the description after a line break, so the bare name is kept
        // apart for Start to look up.
        item->setData(Qt::UserRole, name);
        item->setToolTip(line);
    }
    m_list->setCurrentRow(0);
    m_list->setFocus();
    if (m_list->count() == 0)
        m_status->setText(QString::fromStdString("No program of the suite is in " +
                                                 m_locations.ProgramFolder().string() + "."));
}

void LauncherWindow::Start(const std::string& name) {
    StartCommand command;
    std::string problem;
    if (m_locations.CommandFor(name, command, problem)) {
        std::error_code ignored;  // a missing folder shows as a failure to start
        std::filesystem::create_directories(command.folder, ignored);
        // The starter may call back after the window is gone. The QPointer turns null with the
        // label, where a captured `this` would dangle; the name is captured as a copy for the same
        // reason.
        QPointer<QLabel> status = m_status;
        problem = m_starter.Start(command, [status, name](const std::string& later) {
            if (status) status->setText(QString::fromStdString(CannotStart(name, later)));
        });
        // CommandFor words whole sentences, but the starter gives a bare reason, so the name goes
        // in front: "it ended at once with exit status 3" becomes "NAME could not be started: it
        // ended at once with exit status 3".
        if (!problem.empty()) problem = CannotStart(name, problem);
    }
    m_status->setText(QString::fromStdString(problem.empty() ? "Started " + name + "." : problem));
}

QString LauncherWindow::Status() const { return m_status->text(); }
