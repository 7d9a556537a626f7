#pragma once
// The launcher's one way to start a program. Tests put their own in its
// place to see what would be started.
#include <string>

#include "launcher/locations.h"

class ProcessStarter {
   public:
    virtual ~ProcessStarter() = default;
    // Starts the program on its own, not waiting for it. Returns an empty
    // string, or what went wrong in words for the user.
    virtual std::string Start(const StartCommand& command) = 0;
};

// Starts detached, so programs outlive the launcher and leave no zombies.
class DetachedProcessStarter : public ProcessStarter {
   public:
    std::string Start(const StartCommand& command) override;
};
