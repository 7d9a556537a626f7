#include "launcher/process_starter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr off_t kErrorTail = 4096;  // enough for the last lines of a message

// Where the started program's standard error goes: an unlinked file, not a
// pipe, so a program that outlives the launcher never writes into a closed pipe.
struct ErrorCapture {
    int read = -1;
    int write = -1;
};

ErrorCapture OpenErrorCapture() {
    std::string name = QDir::tempPath().toStdString() + "/suite-launcher-XXXXXX";
    ErrorCapture capture;
    capture.read = ::mkostemp(name.data(), O_CLOEXEC);
    if (capture.read < 0) return {};
    capture.write = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ::unlink(name.c_str());
    if (capture.write < 0) {
        ::close(capture.read);
        return {};
    }
    return capture;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Runs in the forked watcher, so only async-signal-safe calls: starts the
// program in a grandchild, waits for it a while, and exits with its status
// if it ended (128 + signal when killed, as shells report it), else with 0.
[[noreturn]] void WatchFromChild(char* const* argv, const char* folder, int errorFd, int steps, int stepMs,
                                 std::string_view cannotEnter, std::string_view cannotRun) {
    ::setsid();
    const pid_t program = ::fork();
    if (program == 0) {
        if (errorFd >= 0) ::dup2(errorFd, STDERR_FILENO);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (::chdir(folder) != 0) {
            WriteAll(STDERR_FILENO, cannotEnter);
            ::_exit(127);
        }
        ::execv(argv[0], argv);
        WriteAll(STDERR_FILENO, cannotRun);
        ::_exit(127);
    }
    if (program < 0) ::_exit(126);
    const timespec step{stepMs / 1000, (stepMs % 1000) * 1000000L};
    for (int i = 0; i < steps; ++i) {
        int status = 0;
        if (::waitpid(program, &status, WNOHANG) == program) {
            if (WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
            ::_exit(std::min(128 + WTERMSIG(status), 255));
        }
        ::nanosleep(&step, nullptr);
    }
    ::_exit(0);
}

std::string ReadTail(int fd, std::string& whole) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {};
    whole.assign(static_cast<std::size_t>(std::min<off_t>(info.st_size, kErrorTail)), '\0');
    const ssize_t n =
        ::pread(fd, whole.data(), whole.size(), info.st_size - static_cast<off_t>(whole.size()));
    whole.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::string_view text = whole;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const std::size_t start = text.find_last_of('\n');
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

std::string Problem(int code, const std::string& lastLine) {
    const std::string status = "exit status " + std::to_string(code);
    if (lastLine.empty()) return "it ended at once with " + status;
    return lastLine + " (" + status + ")";
}

}  // namespace

struct DetachedProcessStarter::Watch {
    pid_t watcher = -1;
    int errors = -1;
    StartFailure failedSoon;
};

DetachedProcessStarter::DetachedProcessStarter(int steps, int stepMs) : m_steps(steps), m_stepMs(stepMs) {
    m_poll.setInterval(stepMs);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
}

DetachedProcessStarter::~DetachedProcessStarter() {
    for (const auto& watch : m_watches)
        if (watch->errors >= 0) ::close(watch->errors);
}

std::string DetachedProcessStarter::Start(const StartCommand& command, StartFailure failedSoon) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> strings{command.program.string()};
    strings.insert(strings.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    const std::string folder = command.folder.string();
    const std::string cannotEnter = "cannot enter the folder " + folder + "\n";
    const std::string cannotRun = "cannot run " + strings[0] + "\n";

    const ErrorCapture capture = OpenErrorCapture();
    const pid_t watcher = ::fork();
    if (watcher == 0)
        WatchFromChild(argv.data(), folder.c_str(), capture.write, m_steps, m_stepMs, cannotEnter, cannotRun);
    const int forkError = errno;
    if (capture.write >= 0) ::close(capture.write);
    if (watcher < 0) {
        if (capture.read >= 0) ::close(capture.read);
        return std::strerror(forkError);
    }
    m_watches.push_back(std::make_unique<Watch>(Watch{watcher, capture.read, std::move(failedSoon)}));
    if (!m_poll.isActive()) m_poll.start();
    return {};
}

void DetachedProcessStarter::Poll() {
    // The watcher ends by itself at the end of its wait, so this stops too.
    std::vector<std::pair<StartFailure, std::string>> failures;
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        Watch& watch = **it;
        int status = 0;
        const pid_t done = ::waitpid(watch.watcher, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        std::string tail;
        const std::string lastLine = watch.errors >= 0 ? ReadTail(watch.errors, tail) : std::string();
        // The launcher's own error output had all of it before; it keeps the last of it.
        WriteAll(STDERR_FILENO, tail);
        if (watch.errors >= 0) ::close(watch.errors);
        const int code = done == watch.watcher && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        if (code != 0 && watch.failedSoon)
            failures.emplace_back(std::move(watch.failedSoon), Problem(code, lastLine));
        it = m_watches.erase(it);
    }
    if (m_watches.empty()) m_poll.stop();
    // Last, as a handler may start something again.
    for (auto& [failedSoon, problem] : failures) failedSoon(problem);
}
