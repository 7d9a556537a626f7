// Makes the README's screenshot of one program: runs its scene offscreen in
// its demo folder and writes the grabbed window as a PNG.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "hotspot-studio/studio_screenshot.h"
#include "launcher/launcher_screenshot.h"
#include "platform/ui/platform_app.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/test_seams.h"
#include "scene.h"

namespace fs = std::filesystem;

// Built on first call and kept for the whole run, so pointers into it stay valid. The name is what
// the command line must give, and the flag decides whether Shoot copies the demo folder first.
const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"quorlin2", true, ShootQuorlin2},  {"quorlin4", true, ShootQuorlin4},
        {"quorlin3", false, ShootQuorlin3}, {"pavek2", false, ShootPavek2},
        {"morvist", false, ShootMorvist},   {"zephanel", false, ShootZephanel},
        {"orbeline", false, ShootOrbeline}, {"tressald", false, ShootTressald},
    };
    return scenes;
}

namespace {
// Compares by content and returns null for an unknown name, which main answers with the usage
// text.
const Scene* FindScene(const std::string& name) {
    for (const Scene& s : Scenes())
        if (name == s.name) return &s;
    return nullptr;
}

// Returns 2, so a caller can tell wrong arguments from a failed screenshot, which returns 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: suite-screenshots NAME DEMO_FOLDER OUTPUT.png\n"
                 "       suite-screenshots %s LAUNCHER_FOLDER OUTPUT.png\nnames: %s",
                 kLauncherName, kStudioName);
    for (const Scene& s : Scenes()) std::fprintf(stderr, " %s", s.name);
    std::fprintf(stderr, "\n");
    return 2;
}

// A scratch folder for the profile and, when needed, the copy of the demo folder.
fs::path MakeScratch() {
    std::string pattern = (fs::temp_directory_path() / "suite-screenshots-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // new folder's path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

// Sets up the folders, runs the scene between platform start and stop, and cleans up whether or
// not the scene succeeded. Both paths must be absolute, because the working folder changes before
// the output is written.
int Shoot(const Scene& scene, const fs::path& demo, const fs::path& output, int argc, char** argv) {
    fs::path scratch = MakeScratch();
    fs::path work = demo;
    if (scene.writesFiles) {
        work = scratch / "demo";
        fs::copy(demo, work, fs::copy_options::recursive);
    }
    SetProfileFolder((scratch / "profile").string());
    // Scenes look for their files, such as map.bmp, in the working folder.
    fs::current_path(work);

    PlatformStartForTests(argc, argv);
    int code = 0;
    try {
        // Must exist before the scene runs, so that it records the boxes shown meanwhile. Any box
        // counts as a failure: its text is printed and no PNG is written.
        MessageBoxRecorder boxes;
        Surface shot = scene.shoot();
        for (const auto& box : boxes.Boxes()) {
            std::fprintf(stderr, "%s: unexpected message box: %s\n", scene.name, box.text.c_str());
            code = 1;
        }
        if (code == 0 && !SaveSurfacePng(shot, output.string())) {
            std::fprintf(stderr, "%s: cannot write %s\n", scene.name, output.c_str());
            code = 1;
        }
    } catch (const std::exception& e) {
        // Turning the exception into a code here lets the platform stop and the scratch folder go
        // on the failure path too.
        std::fprintf(stderr, "%s: %s\n", scene.name, e.what());
        code = 1;
    }
    PlatformStopForTests();
    // Step out first, since the working folder may be the copy inside scratch.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scratch);
    return code;
}
}  // namespace

// The launcher with the fourth program selected, so the selection shows.
int ShootLauncher(const fs::path& launcherFolder, const fs::path& output, int argc, char** argv) {
    PlatformStartForTests(argc, argv);
    bool saved = SaveLauncherScreenshot(launcherFolder.string(), 3, output.string());
    PlatformStopForTests();
    if (!saved) std::fprintf(stderr, "%s: cannot write %s\n", kLauncherName, output.c_str());
    return saved ? 0 : 1;
}

// Always works on a copy of the demo folder and passes its path along, leaving the working folder
// unchanged.
int ShootStudio(const fs::path& demo, const fs::path& output, int argc, char** argv) {
    const fs::path scratch = MakeScratch();
    fs::copy(demo, scratch / "demo", fs::copy_options::recursive);
    SetProfileFolder((scratch / "profile").string());
    PlatformStartForTests(argc, argv);
    const bool saved = SaveStudioScreenshot((scratch / "demo").string(), output.string());
    PlatformStopForTests();
    fs::remove_all(scratch);
    if (!saved) std::fprintf(stderr, "%s: cannot open the map or write %s\n", kStudioName, output.c_str());
    return saved ? 0 : 1;
}

int main(int argc, char** argv) {
    // The program's own name plus the three arguments.
    if (argc != 4) return Usage();
    // Screenshots never need a display and never depend on the desktop's.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The launcher and the studio are checked by name first because they have no entry in
    // Scenes().
    if (std::string(argv[1]) == kLauncherName) {
        fs::path output = fs::absolute(argv[3]);
        // Made absolute so that parent_path names a real folder even for a bare file name;
        // creating one that already exists is no error.
        fs::create_directories(output.parent_path());
        return ShootLauncher(fs::absolute(argv[2]), output, argc, argv);
    }
    if (std::string(argv[1]) == kStudioName) {
        fs::path output = fs::absolute(argv[3]);
        fs::create_directories(output.parent_path());
        return ShootStudio(fs::absolute(argv[2]), output, argc, argv);
    }
    const Scene* scene = FindScene(argv[1]);
    if (!scene) return Usage();
    // Catches what Shoot throws outside its own try block, such as a failed copy of the demo
    // folder.
    try {
        fs::path demo = fs::absolute(argv[2]);
        fs::path output = fs::absolute(argv[3]);
        fs::create_directories(output.parent_path());
        return Shoot(*scene, demo, output, argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", scene->name, e.what());
        return 1;
    }
}
