// From starting a program's executable to its first painted frame, beside
// a minimal Qt window of one label. Each iteration starts both, in turn
// order alternating, so the ratio is taken from pairs run under the same
// conditions. The programs run offscreen in copies of their demo folders
// (some create their data file at start), with a profile folder of the
// benchmark's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/first_paint_signal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    const char* executable;
    const char* folder;
};

const Program kPrograms[] = {
#include "startup_programs.inc"
};

constexpr int kTimeoutMs = 20000;

fs::path Scratch() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "bench-startup-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        fs::create_directories(fs::path(pattern) / "config");
        fs::create_directories(fs::path(pattern) / "runtime");
        fs::permissions(fs::path(pattern) / "runtime", fs::perms::owner_all);
        return fs::path(pattern);
    }();
    return path;
}

// Removes the scratch folder when the run ends.
struct ScratchCleanup {
    ~ScratchCleanup() {
        std::error_code ignored;
        fs::remove_all(Scratch(), ignored);
    }
};

std::vector<std::string> ChildEnvironment(int fd) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        for (const char* own :
             {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", kFirstPaintFdVariable})
            if (entry.rfind(own, 0) == 0) entry.clear();
        if (!entry.empty()) env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + (Scratch() / "config").string());
    env.push_back("XDG_RUNTIME_DIR=" + (Scratch() / "runtime").string());
    env.push_back(std::string(kFirstPaintFdVariable) + "=" + std::to_string(fd));
    return env;
}

// The program's own copy of its demo folder, made on first use.
std::string WorkFolder(const Program& p) {
    fs::path copy = Scratch() / "demo" / p.name;
    if (!fs::exists(copy)) {
        fs::create_directories(copy.parent_path());
        fs::copy(p.folder, copy, fs::copy_options::recursive);
    }
    return copy.string();
}

// Seconds from fork to the first-frame byte; negative when none came.
double TimeToFirstFrame(const Program& p) {
    const std::string folder = WorkFolder(p);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    // The write end must survive exec; the read end must not.
    ::fcntl(fds[1], F_SETFD, 0);
    std::vector<std::string> env = ChildEnvironment(fds[1]);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(p.executable), nullptr};

    auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execve(p.executable, argv, envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    double seconds = -1;
    pollfd wait{fds[0], POLLIN, 0};
    char byte = 0;
    if (pid > 0 && ::poll(&wait, 1, kTimeoutMs) == 1 && ::read(fds[0], &byte, 1) == 1)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(fds[0]);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return seconds;
}

const Program& Minimal() { return kPrograms[0]; }

void BM_MinimalLabel(benchmark::State& state) {
    for (auto _ : state) {
        double t = TimeToFirstFrame(Minimal());
        if (t < 0) return state.SkipWithError("the minimal window never painted");
        state.SetIterationTime(t);
    }
}

void BM_Program(benchmark::State& state, const Program* p) {
    double programTotal = 0;
    double minimalTotal = 0;
    std::vector<double> ratios;
    bool programFirst = false;
    for (auto _ : state) {
        programFirst = !programFirst;
        double a = TimeToFirstFrame(programFirst ? *p : Minimal());
        double b = TimeToFirstFrame(programFirst ? Minimal() : *p);
        double program = programFirst ? a : b;
        double minimal = programFirst ? b : a;
        if (program < 0) return state.SkipWithError("the program never painted");
        if (minimal < 0) return state.SkipWithError("the minimal window never painted");
        programTotal += program;
        minimalTotal += minimal;
        ratios.push_back(program / minimal);
        state.SetIterationTime(program);
    }
    state.counters["minimal_ms"] =
        benchmark::Counter(1000 * minimalTotal / static_cast<double>(state.iterations()));
    // The median pair, as the dissolve's: a start that the machine stalled
    // for milliseconds does not move it. The ratio of the totals is shown
    // beside it.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = benchmark::Counter(ratios.empty() ? 0 : ratios[ratios.size() / 2]);
    state.counters["ratio_of_totals"] = benchmark::Counter(programTotal / minimalTotal);
}

int Register() {
    benchmark::RegisterBenchmark("startup/minimal_label", BM_MinimalLabel)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    for (std::size_t i = 1; i < std::size(kPrograms); ++i)
        benchmark::RegisterBenchmark((std::string("startup/") + kPrograms[i].name).c_str(), BM_Program,
                                     &kPrograms[i])
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    return 0;
}
const int kRegistered = Register();

}  // namespace

int main(int argc, char** argv) {
    ScratchCleanup cleanup;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
