#include "recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "app.h"

namespace {
constexpr const char* kSection = "Recent File List";

std::unique_ptr<QSettings> Profile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "multimedia-suite",
                                       QString::fromStdString(AfxGetAppName()));
}
}  // namespace

void SetProfileFolder(const std::string& folder) {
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
    auto profile = Profile();
    profile->beginGroup(kSection);
    m_entries.clear();
    for (unsigned i = 1; i <= m_size; ++i) {
        QString entry = profile->value(QString("File%1").arg(i)).toString();
        if (!entry.isEmpty()) m_entries.push_back(entry.toStdString());
    }
}

void CRecentFileList::WriteList() const {
    auto profile = Profile();
    profile->remove(kSection);
    profile->beginGroup(kSection);
    for (unsigned i = 0; i < m_entries.size(); ++i)
        profile->setValue(QString("File%1").arg(i + 1), QString::fromStdString(m_entries[i]));
    profile->endGroup();
    profile->sync();
}
