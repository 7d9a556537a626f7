// Start-up as a user sees it: from the fork of a built program to the
// first pixels of its window on a real X server (a private Xvfb, no window
// manager), watched from outside the program. Beside each, in the same
// iteration and in alternating order, the bare window it is compared with:
// a Qt window of one label for the eight programs, a bare QGraphicsView of
// the same picture for hotspot-studio opening one.
//
// First pixels: the first moment, looked for at each drawing the X server
// reports (a Damage object on the root window), at which the area of a
// window the program mapped holds pixels that differ from the clean screen
// in more than one colour. A mapped window that nobody has drawn into yet
// shows the screen under it or one flat colour (black, or its background);
// any frame of the program's own (a menu bar, text, a picture) has more
// than one colour. Part of a frame counts: it is what the user sees first.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "bench/private_x.h"
#include "bench/scratch_folder.h"
#include "platform/ui/first_paint_signal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    const char* executable;
    const char* folder;  // copied to be its current folder; empty: an empty one
    const char* argument;
    bool signalsFirstPaint;  // writes the platform's first-paint byte
};

const Program kPrograms[] = {
#include "first_pixels_programs.inc"
};

const Program& Find(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::runtime_error("no program " + name);
}

constexpr auto kTimeout = std::chrono::seconds(20);
// How long the platform's own byte may come after the first pixels.
constexpr auto kSignalWait = std::chrono::seconds(3);

const ScratchFolder& Scratch() {
    static const ScratchFolder folder("bench-first-pixels");
    return folder;
}

PrivateX& X() {
    static PrivateX x;
    return x;
}

// The program's own copy of its folder, made on first use, as ./run starts
// it in build/demo/NAME.
std::string WorkFolder(const Program& p) {
    const fs::path copy = Scratch().Path() / "demo" / p.name;
    if (!fs::exists(copy)) {
        fs::create_directories(copy);
        if (*p.folder) fs::copy(p.folder, copy, fs::copy_options::recursive);
    }
    return copy.string();
}

std::vector<std::string> ChildEnvironment(int signalFd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool own = false;
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=",
                                 "XDG_RUNTIME_DIR=", "XAUTHORITY=", "SESSION_MANAGER="})
            own = own || entry.rfind(name, 0) == 0;
        own = own || entry.rfind(std::string(kFirstPaintFdVariable) + "=", 0) == 0;
        if (!own) env.push_back(entry);
    }
    const fs::path config = Scratch().Path() / "config", runtime = Scratch().Path() / "runtime";
    fs::create_directories(config);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    env.push_back("DISPLAY=" + X().Name());
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_CONFIG_HOME=" + config.string());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    if (signalFd >= 0) env.push_back(std::string(kFirstPaintFdVariable) + "=" + std::to_string(signalFd));
    return env;
}

// Seconds from the fork; negative when it never came.
struct StartTimes {
    double firstPixels = -1;
    double mapped = -1;
    double signalled = -1;
    bool exited = false;  // reaped already: not to be killed
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

pid_t Spawn(const Program& p, const std::string& folder, std::vector<std::string> env) {
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(p.executable)};
    if (*p.argument) argv.push_back(const_cast<char*>(p.argument));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execve(p.executable, argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

// The top-level windows of one start, from the root's substructure events.
struct TopLevels {
    std::map<Window, ScreenRect> areas;
    std::map<Window, bool> mapped;
    // Every area a window was mapped in, to see the screen clean again.
    std::vector<ScreenRect> shown;

    // True when the event mapped a window.
    bool Take(const XEvent& e) {
        switch (e.type) {
            case CreateNotify: {
                const XCreateWindowEvent& c = e.xcreatewindow;
                if (!c.override_redirect) areas[c.window] = {c.x, c.y, c.width + 2 * c.border_width,
                                                             c.height + 2 * c.border_width};
                return false;
            }
            case ConfigureNotify: {
                const XConfigureEvent& c = e.xconfigure;
                if (areas.count(c.window))
                    areas[c.window] = {c.x, c.y, c.width + 2 * c.border_width, c.height + 2 * c.border_width};
                return false;
            }
            case MapNotify:
                if (!areas.count(e.xmap.window)) return false;
                mapped[e.xmap.window] = true;
                shown.push_back(areas[e.xmap.window]);
                return true;
            case UnmapNotify:
                mapped.erase(e.xunmap.window);
                return false;
            case DestroyNotify:
                mapped.erase(e.xdestroywindow.window);
                areas.erase(e.xdestroywindow.window);
                return false;
        }
        return false;
    }
};

// At each reported drawing, whether a mapped window shows first pixels.
void TakeEvents(TopLevels& windows, StartTimes& t, Clock::time_point start) {
    PrivateX& x = X();
    while (XPending(x.Dpy())) {
        XEvent e;
        XNextEvent(x.Dpy(), &e);
        if (e.type == x.DamageEvent() + XDamageNotify) {
            x.ResetDamage();
            for (const auto& [window, on] : windows.mapped)
                if (t.firstPixels < 0 && x.ShowsNewPixels(windows.areas[window])) t.firstPixels = Since(start);
        } else if (windows.Take(e) && t.mapped < 0) {
            t.mapped = Since(start);
        }
    }
}

StartTimes Watch(const Program& p, pid_t pid, int signalFd, Clock::time_point start, TopLevels& windows) {
    StartTimes t;
    pollfd fds[2] = {{ConnectionNumber(X().Dpy()), POLLIN, 0}, {signalFd, POLLIN, 0}};
    for (;;) {
        TakeEvents(windows, t, start);
        const bool signalDone = !p.signalsFirstPaint || t.signalled >= 0 || fds[1].fd < 0;
        if (t.firstPixels >= 0 && (signalDone || Since(start) > t.firstPixels + kSignalWait.count())) break;
        if (Since(start) > kTimeout.count()) break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            t.exited = true;
            break;
        }
        ::poll(fds, signalFd >= 0 ? 2 : 1, 50);
        if (signalFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char byte = 0;
            if (::read(fds[1].fd, &byte, 1) == 1 && t.signalled < 0) t.signalled = Since(start);
            else fds[1].fd = -1;  // closed without a byte: poll it no more
        }
    }
    return t;
}

// Every event taken and every area the last start showed back to the clean
// screen, so that the next start is watched on a screen like the first.
bool SettleScreen(TopLevels& windows) {
    PrivateX& x = X();
    StartTimes ignored;
    const auto start = Clock::now();
    for (;;) {
        XSync(x.Dpy(), False);
        TakeEvents(windows, ignored, start);
        const bool clean = std::all_of(windows.shown.begin(), windows.shown.end(),
                                       [&](const ScreenRect& r) { return x.IsClean(r); });
        if (clean) break;
        if (Since(start) > 5) return false;
        ::usleep(1000);
    }
    XSync(x.Dpy(), False);
    TakeEvents(windows, ignored, start);
    x.ResetDamage();
    XSync(x.Dpy(), False);
    return true;
}

// One start, timed from the fork; the program is killed once seen.
StartTimes TimeStart(const Program& p) {
    const std::string folder = WorkFolder(p);
    int fds[2] = {-1, -1};
    if (p.signalsFirstPaint && ::pipe2(fds, O_CLOEXEC) == 0) ::fcntl(fds[1], F_SETFD, 0);  // the child's end stays
    std::vector<std::string> env = ChildEnvironment(fds[1]);
    TopLevels windows;
    if (!SettleScreen(windows)) return {};
    const auto start = Clock::now();
    const pid_t pid = Spawn(p, folder, std::move(env));
    if (fds[1] >= 0) ::close(fds[1]);
    StartTimes t = pid > 0 ? Watch(p, pid, fds[0], start, windows) : StartTimes{};
    if (fds[0] >= 0) ::close(fds[0]);
    if (pid > 0 && !t.exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (!SettleScreen(windows)) t.firstPixels = -1;
    return t;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The medians of each figure over the pairs, in milliseconds.
struct Figures {
    std::map<std::string, std::vector<double>> series;
    void Add(const std::string& name, double seconds) {
        if (seconds >= 0) series[name].push_back(seconds);
    }
    void Report(benchmark::State& state) const {
        for (const auto& [name, values] : series)
            state.counters[name] = name == "ratio" ? Median(values) : 1e3 * Median(values);
    }
};

void BM_FirstPixels(benchmark::State& state, const Program* ours, const Program* anchor) {
    try {
        X();
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    Figures figures;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        const StartTimes first = TimeStart(oursFirst ? *ours : *anchor);
        const StartTimes second = TimeStart(oursFirst ? *anchor : *ours);
        const StartTimes& mine = oursFirst ? first : second;
        const StartTimes& bare = oursFirst ? second : first;
        if (mine.firstPixels < 0) return state.SkipWithError((std::string(ours->name) + " never showed").c_str());
        if (bare.firstPixels < 0) return state.SkipWithError((std::string(anchor->name) + " never showed").c_str());
        figures.Add("ratio", mine.firstPixels / bare.firstPixels);
        figures.Add("ours_ms", mine.firstPixels);
        figures.Add("ours_map_ms", mine.mapped);
        figures.Add("ours_signal_ms", mine.signalled);
        figures.Add("anchor_ms", bare.firstPixels);
        figures.Add("anchor_map_ms", bare.mapped);
        figures.Add("anchor_signal_ms", bare.signalled);
        state.SetIterationTime(mine.firstPixels);
    }
    figures.Report(state);
}

int Register() {
    for (const Program& p : kPrograms) {
        const std::string name = p.name;
        if (name == "minimal_label" || name == "bare_picture_view") continue;
        const Program& anchor = Find(name == "hotspot-studio" ? "bare_picture_view" : "minimal_label");
        benchmark::RegisterBenchmark(("first_pixels/" + name).c_str(), BM_FirstPixels, &p, &anchor)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
    }
    return 0;
}
const int kRegistered = Register();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
