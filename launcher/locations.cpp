/*
 * Works out, from the launcher's folder, where programs and icons lie and what command starts a
 * program. The constructor looks for the marker file once, and the layout found then steers every
 * later path. HasProgram asks only whether the file exists, while CommandFor also wants it
 * executable, so a listed program can still be refused with a reason.
 */
#include "launcher/locations.h"

#include <unistd.h>

#include <system_error>
#include <vector>

#include "launcher/catalogue.h"

namespace fs = std::filesystem;

namespace {

enum class FileState { missing, notExecutable, executable };

FileState StateOf(const fs::path& path) {
    std::error_code error;
    // The error_code form does not throw: a path that cannot be examined counts as missing, and so
    // does a folder under the program's name.
    if (!fs::is_regular_file(path, error)) return FileState::missing;
    return ::access(path.c_str(), X_OK) == 0 ? FileState::executable : FileState::notExecutable;
}

std::string NotExecutable(const fs::path& path) {
    return path.filename().string() + " is not executable (" + path.string() + ").";
}

}  // namespace

SuiteLocations::SuiteLocations(fs::path launcherFolder, fs::path home)
    : m_folder(std::move(launcherFolder)), m_home(std::move(home)) {
    std::error_code error;
    m_buildTree = fs::exists(m_folder / kBuildTreeMarker, error);
}

fs::path SuiteLocations::IconTheme() const {
    // For /usr/bin the root is /usr. The folder must come without a trailing slash, since the
    // parent of "/usr/bin/" is "/usr/bin" itself.
    const fs::path root = m_folder.parent_path();
    return m_buildTree ? root / "icons" / "hicolor" : root / "share" / "icons" / "hicolor";
}

fs::path SuiteLocations::ProgramFolder() const {
    return m_buildTree ? m_folder.parent_path() / "programs" : m_folder;
}

bool SuiteLocations::HasProgram(const std::string& name) const {
    const CatalogueEntry* entry = FindInCatalogue(name);
    return entry && StateOf(ProgramFolder() / std::string(entry->name)) != FileState::missing;
}

// Paths are made only from names in the catalogue, never from the name as given.
bool SuiteLocations::CommandFor(const std::string& name, StartCommand& command, std::string& problem) const {
    const CatalogueEntry* entry = FindInCatalogue(name);
    if (!entry) {
        problem = "There is no program called \"" + name + "\" in this suite.";
        return false;
    }
    const std::string known(entry->name);
    const fs::path program = ProgramFolder() / known;
    const fs::path wrapper = m_folder / kStartWrapper;
    const std::string missing = m_buildTree ? " is not part of this build yet" : " is not installed here";
    // Installed, a program starts through the wrapper, so both must run.
    for (const fs::path& needed : m_buildTree ? std::vector{program} : std::vector{program, wrapper})
        switch (StateOf(needed)) {
            case FileState::missing:
                problem = known + missing + " (there is no " + needed.string() + ").";
                return false;
            case FileState::notExecutable:
                problem = NotExecutable(needed);
                return false;
            case FileState::executable:
                break;
        }
    // With the build tree at /src, NAME runs as /src/programs/NAME in /src/demo/NAME; installed,
    // the wrapper gets NAME as its one argument and starts in the home folder.
    if (m_buildTree)
        command = {program, {}, m_folder.parent_path() / "demo" / known};
    else
        command = {wrapper, {known}, m_home};
    return true;
}
