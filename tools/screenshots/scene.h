#pragma once
// One scene per program: it starts the program as its start-up does, acts
// as a user through the platform's test seams until the window shows
// something worth seeing, and returns the window as grabbed.
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

struct Scene {
    const char* name;
    // Scenes that make the program write files run in a copy of the demo
    // folder, so the sample files stay as they ship.
    bool writesFiles;
    Surface (*shoot)();
};

const std::vector<Scene>& Scenes();

// The launcher is not one of the classic programs: its window is grabbed
// by its own code.
inline constexpr const char* kLauncherName = "suite-launcher";
// Nor is the studio; it draws its hotspots into a copy of its demo folder.
inline constexpr const char* kStudioName = "hotspot-studio";

Surface ShootQuorlin2();
Surface ShootQuorlin4();
Surface ShootQuorlin3();
Surface ShootPavek2();
Surface ShootMorvist();
Surface ShootZephanel();
Surface ShootOrbeline();
Surface ShootTressald();
