#include "recent_file_list.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app.h"
#include "profile_file.h"

namespace {
constexpr const char* kSection = "Recent File List";
constexpr const char* kOrganization = "multimedia-suite";

// Constructing one reads the file: only after ProfileProblem found none.
// Named by its path, so that QSettings reads that file alone, not also the
// organisation's and the system's fallbacks, which nobody looked at.
std::unique_ptr<QSettings> Profile(const std::string& path) {
    return std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
}

// What was given to QSettings::setPath, if anything.
std::optional<std::string> g_profileFolder;

// The file QSettings opens, found as QSettings finds it, without opening it.
std::string ProfilePath() {
    QString folder;
    if (g_profileFolder)
        folder = QString::fromStdString(*g_profileFolder) + '/';
    else if (QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
             !config.isEmpty())
        folder = config + '/';
    const QString file = folder + kOrganization + '/' + QString::fromStdString(AfxGetAppName()) + ".ini";
    return QFileInfo(file).absoluteFilePath().toStdString();
}

void Report(const std::string& problem, const char* consequence) {
    std::fprintf(stderr, "%s: %s; %s\n", AfxGetAppName().c_str(), problem.c_str(), consequence);
}
}  // namespace

void SetProfileFolder(const std::string& folder) {
    g_profileFolder = folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder));
}

void CRecentFileList::Add(const std::string& path) {
    // Absolute, so that the entry still opens from another current folder.
    std::string full = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), full), m_entries.end());
    m_entries.insert(m_entries.begin(), full);
    if (m_entries.size() > m_size) m_entries.resize(m_size);
}

void CRecentFileList::Remove(unsigned index) {
    if (index < m_entries.size()) m_entries.erase(m_entries.begin() + index);
}

void CRecentFileList::ReadList() {
    m_entries.clear();
    const std::optional<std::string> problem = ProfileProblem(ProfilePath());
    m_profileLeftAlone = problem.has_value();
    if (problem) {
        Report(*problem, "default settings are used and nothing is saved");
        return;
    }
    auto profile = Profile(ProfilePath());
    profile->beginGroup(kSection);
    for (unsigned i = 1; i <= m_size; ++i) {
        QString entry = profile->value(QString("File%1").arg(i)).toString();
        if (!entry.isEmpty()) m_entries.push_back(entry.toStdString());
    }
}

void CRecentFileList::WriteList() const {
    // Said so at the start.
    if (m_profileLeftAlone) return;
    // Something else may have taken the profile's place since.
    if (const std::optional<std::string> problem = ProfileProblem(ProfilePath())) {
        Report(*problem, "the settings are not saved");
        return;
    }
    auto profile = Profile(ProfilePath());
    profile->remove(kSection);
    profile->beginGroup(kSection);
    for (unsigned i = 0; i < m_entries.size(); ++i)
        profile->setValue(QString("File%1").arg(i + 1), QString::fromStdString(m_entries[i]));
    profile->endGroup();
    profile->sync();
}
