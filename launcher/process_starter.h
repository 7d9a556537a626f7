#pragma once
// The launcher's one way to start a program. Tests put their own in its
// place to see what would be started.
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/locations.h"

// Called, on the UI thread, when a program that did start ends with a
// failure in its first moments: `problem` is its last error line and status.
using StartFailure = std::function<void(const std::string& problem)>;

class ProcessStarter {
   public:
    virtual ~ProcessStarter() = default;
    // Starts the program on its own, not waiting for it. Returns an empty
    // string, or what went wrong in words for the user.
    virtual std::string Start(const StartCommand& command, StartFailure failedSoon) = 0;
};

// Starts detached, so programs outlive the launcher and leave no zombies,
// but watches each for a while first: the start wrapper's failures (and a
// program that gives up at once) come after the start itself succeeded.
class DetachedProcessStarter : public ProcessStarter {
   public:
    // A program still running after `steps` steps of `stepMs` has started.
    explicit DetachedProcessStarter(int steps = 40, int stepMs = 50);
    ~DetachedProcessStarter() override;
    std::string Start(const StartCommand& command, StartFailure failedSoon) override;
    // Whether some start is still being watched.
    bool Watching() const { return !m_watches.empty(); }

   private:
    struct Watch;
    void Poll();

    int m_steps;
    int m_stepMs;
    std::vector<std::unique_ptr<Watch>> m_watches;
    QTimer m_poll;
};
