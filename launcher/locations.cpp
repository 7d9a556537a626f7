#include "launcher/locations.h"

#include <unistd.h>

#include <system_error>

#include "launcher/catalogue.h"

namespace fs = std::filesystem;

namespace {

bool IsExecutableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

SuiteLocations::SuiteLocations(fs::path launcherFolder, fs::path home)
    : m_folder(std::move(launcherFolder)), m_home(std::move(home)) {
    std::error_code error;
    m_buildTree = fs::exists(m_folder / kBuildTreeMarker, error);
}

fs::path SuiteLocations::IconTheme() const {
    const fs::path root = m_folder.parent_path();
    return m_buildTree ? root / "icons" / "hicolor" : root / "share" / "icons" / "hicolor";
}

// Paths are made only from names in the catalogue, never from the name as given.
bool SuiteLocations::CommandFor(const std::string& name, StartCommand& command, std::string& problem) const {
    const CatalogueEntry* entry = FindInCatalogue(name);
    if (!entry) {
        problem = "There is no program called \"" + name + "\" in this suite.";
        return false;
    }
    const std::string known(entry->name);
    if (m_buildTree) {
        const fs::path root = m_folder.parent_path();
        const fs::path program = root / "programs" / known;
        if (!IsExecutableFile(program)) {
            problem = known + " is not part of this build yet (there is no " + program.string() + ").";
            return false;
        }
        command = {program, {}, root / "demo" / known};
        return true;
    }
    const fs::path wrapper = m_folder / kStartWrapper;
    for (const fs::path& needed : {m_folder / known, wrapper})
        if (!IsExecutableFile(needed)) {
            problem = known + " is not installed here (there is no " + needed.string() + ").";
            return false;
        }
    command = {wrapper, {known}, m_home};
    return true;
}
