#pragma once
// Where the launcher finds the programs, their folders and their icons.
//
// Two layouts. In the build tree a marker file, suite-launcher.build-tree,
// lies beside the launcher (CMake writes it; it is never installed): the
// programs are in ../programs/NAME and start in ../demo/NAME. Installed, the
// programs lie beside the launcher in bin/ and start through the start
// wrapper there, which gives each its own folder in the user's data folder.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* kBuildTreeMarker = "suite-launcher.build-tree";
inline constexpr const char* kStartWrapper = "multimedia-suite-start";

struct StartCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path folder;  // the working folder
    bool operator==(const StartCommand&) const = default;
};

class SuiteLocations {
   public:
    // launcherFolder holds the launcher's executable; home is the user's home folder.
    SuiteLocations(std::filesystem::path launcherFolder, std::filesystem::path home);

    bool InBuildTree() const { return m_buildTree; }
    std::filesystem::path IconTheme() const;      // the hicolor folder
    std::filesystem::path ProgramFolder() const;  // where the executables are

    // Whether the named program's file is there, whether or not it can run.
    bool HasProgram(const std::string& name) const;

    // How to start the named program. False, with `problem` in words for the
    // user, when the name is not one of the suite's or its files are missing
    // or not executable.
    bool CommandFor(const std::string& name, StartCommand& command, std::string& problem) const;

   private:
    std::filesystem::path m_folder;
    std::filesystem::path m_home;
    bool m_buildTree;
};
