/*
 * Works out where a program's HTML page lies and hands a page's path to the installed opener, or
 * to the desktop when none is set.
 */
#include "help_page.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
HelpOpener& opener() {
    static HelpOpener o;
    return o;
}

// Both folders are named once, by the build, which also puts the pages there.
constexpr const char* kInstalledFolder = SUITE_HELP_INSTALL_FOLDER;
constexpr const char* kBuildTreeFolder = SUITE_HELP_BUILD_FOLDER;
}  // namespace

std::string HelpPagePath(const std::string& executableFolder, const std::string& program) {
    fs::path folder = fs::path(executableFolder).lexically_normal();
    // A trailing slash leaves an empty file name, so "/x/bin/" becomes "/x/bin" before its last
    // part is compared.
    if (!folder.has_filename()) folder = folder.parent_path();
    const fs::path pages =
        folder.filename() == "bin" ? fs::path(kInstalledFolder) : fs::path(kBuildTreeFolder);
    // For "/x/bin" and program "p" this joins "/x", kInstalledFolder and "p.html".
    return (folder.parent_path() / pages / (program + ".html")).string();
}

HelpOpener SetHelpOpener(HelpOpener next) {
    HelpOpener previous = std::move(opener());
    opener() = std::move(next);
    return previous;
}

bool OpenHelpPage(const std::string& path) {
    if (opener()) return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
