// The real starter: programs start on their own in their folder, and one
// that gives up in its first moments is reported with its last error line.
#include "launcher/process_starter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "launcher/launcher_window.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Makes the missing parent folders first, so a test can name a program in a folder that does not
// exist yet. The stream is a temporary, flushed and closed at the end of its statement, so the
// script is whole before its mode is set or anything starts it.
void WriteScript(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
}

// Runs the event loop in short rounds until `done` holds; the bound only
// keeps a broken start from hanging the test.
template <class Done>
bool RunUntil(Done done) {
    // A thousand rounds of at least 10 ms give a bound of ten seconds or more. Events are
    // processed before each sleep, since the starter's watch moves on only while the loop runs.
    for (int round = 0; round < 1000 && !done(); ++round) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked once more after the loop, so a condition that came true in the last round still
    // counts.
    return done();
}

// A missing or empty file gives an empty string, so the caller's comparison fails with a readable
// difference.
std::string ReadLine(const fs::path& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

// A long watch, so that a failure is seen even on a loaded machine; only
// programs that end are started with it, so no test waits it out.
constexpr int kLongSteps = 200;
// With kLongSteps this makes a watch of 200 x 20 ms, four seconds, which is well inside the bound
// of RunUntil.
constexpr int kStepMs = 20;

TEST(DetachedProcessStarter, AProgramThatEndsBadlyAtOnceIsReportedWithItsLastErrorLine) {
    struct Case {
        const char* what;
        const char* script;
        const char* problem;  // empty: no report
    };
    // The first script ends its output with a blank line, so the expected text also shows that
    // blank lines are passed over. 137 is the shell's way of telling death by signal 9: 128 + 9.
    const Case cases[] = {
        {"an error message", "echo first >&2\necho 'no picture here' >&2\necho >&2\nexit 3",
         "no picture here (exit status 3)"},
        {"no message", "exit 4", "it ended at once with exit status 4"},
        {"killed", "kill -9 $$", "it ended at once with exit status 137"},
        {"a program that cannot run", "", "cannot run "},
        {"ends well", "echo 'all is fine' >&2\nexit 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const fs::path program = temp.Path() / "bin" / "program";
        WriteScript(program, c.script);
        // Without any execute bit the system refuses to run the file, even for root, though it is
        // there and can be read.
        if (std::string(c.what) == "a program that cannot run")
            fs::permissions(program, fs::perms::owner_read);
        DetachedProcessStarter starter(kLongSteps, kStepMs);
        // Stays empty unless the callback runs, which tells no report from a report with an empty
        // text.
        std::optional<std::string> reported;
        // An empty result is expected even for the program that cannot run: its failure arrives
        // through the callback, not from Start.
        ASSERT_EQ(starter.Start({program, {}, temp.Path()}, [&](const std::string& p) { reported = p; }), "");
        ASSERT_TRUE(RunUntil([&] { return !starter.Watching(); }));
        if (*c.problem == '\0') {
            // The streamed text is evaluated only when the check fails, and then there is a value
            // to read.
            EXPECT_FALSE(reported) << *reported;
        } else {
            ASSERT_TRUE(reported);
            // A search tied to position 0 tests for a prefix, because "cannot run " is only the
            // beginning of that report.
            EXPECT_EQ(reported->rfind(c.problem, 0), 0u) << *reported;
        }
    }
}

TEST(DetachedProcessStarter, StartsInTheFolderWithTheArguments) {
    TempFolder temp;
    const fs::path program = temp.Path() / "bin" / "program";
    // Both output files have relative names, so they land in whatever folder the program was
    // started in. The bar between the arguments shows that "two words" arrived as one.
    WriteScript(program, "pwd -P >where\necho \"$1|$2\" >arguments");
    // Not the folder of the program, and with a space in its name, so neither a start beside the
    // program nor a split path would pass.
    const fs::path folder = temp.Path() / "its folder";
    fs::create_directories(folder);
    DetachedProcessStarter starter(kLongSteps, kStepMs);
    ASSERT_EQ(starter.Start({program, {"one", "two words"}, folder}, {}), "");
    ASSERT_TRUE(RunUntil([&] { return !starter.Watching(); }));
    // pwd -P prints the path with symbolic links resolved, so the expected path has to be resolved
    // too.
    EXPECT_EQ(ReadLine(folder / "where"), fs::canonical(folder).string());
    EXPECT_EQ(ReadLine(folder / "arguments"), "one|two words");
}

TEST(DetachedProcessStarter, AProgramStillRunningAfterTheWatchHasStartedAndKeepsRunning) {
    TempFolder temp;
    const fs::path program = temp.Path() / "program";
    // It fails, but only after the watch: that is the program's own business.
    WriteScript(program, "sleep 1\necho alive >alive\nexit 5");
    // 5 x 20 ms is a watch of about 100 ms, far shorter than the script's sleep of one second.
    DetachedProcessStarter starter(5, kStepMs);
    bool reported = false;
    ASSERT_EQ(starter.Start({program, {}, temp.Path()}, [&](const std::string&) { reported = true; }), "");
    ASSERT_TRUE(RunUntil([&] { return !starter.Watching(); }));
    EXPECT_FALSE(fs::exists(temp.Path() / "alive")) << "the watch ended before the program";
    EXPECT_TRUE(RunUntil([&] { return fs::exists(temp.Path() / "alive"); })) << "the program was stopped";
    EXPECT_FALSE(reported);
}

// The installed layout with the real start wrapper.
class LauncherWithWrapper : public testing::Test {
   protected:
    void SetUp() override {
        const fs::path bin = m_temp.Path() / "bin";
        fs::create_directories(bin);
        fs::copy_file(SUITE_START_WRAPPER, bin / kStartWrapper);
        fs::permissions(bin / kStartWrapper, fs::perms::owner_all);
        // Sleeps for two seconds so that it outlasts the fixture's watch of 50 x 20 ms and counts
        // as started. The missing picture only costs a line on the error output.
        WriteScript(bin / "zephanel",
                    "[ -e ZEPHANEL.BMP ] || echo 'zephanel: no ZEPHANEL.BMP' >&2\ntouch started\nsleep 2");
        const fs::path samples = m_temp.Path() / "share" / "multimedia-suite" / "demo" / "zephanel";
        fs::create_directories(samples);
        // A link to nowhere: the sample's name is listed in the folder, but there is nothing
        // behind it to copy.
        fs::create_symlink(m_temp.Path() / "nowhere", samples / "ZEPHANEL.BMP");
        if (const char* old = std::getenv("XDG_DATA_HOME")) m_oldData = old;
        m_window = std::make_unique<LauncherWindow>(SuiteLocations(bin, m_temp.Path()), m_starter);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable that was not set before must
        // be removed again, not left empty.
        if (m_oldData)
            ::setenv("XDG_DATA_HOME", m_oldData->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    // Members are destroyed in reverse order: the window goes before the starter it was given, and
    // the folder goes last.
    TempFolder m_temp;
    DetachedProcessStarter m_starter{50, kStepMs};
    std::unique_ptr<LauncherWindow> m_window;
    std::optional<std::string> m_oldData;
};

TEST_F(LauncherWithWrapper, TheWrappersFailureIsShownInTheWindow) {
    // An ordinary empty file. The data folder is then named below it, so the wrapper's mkdir must
    // fail.
    std::ofstream(m_temp.Path() / "a file");
    ::setenv("XDG_DATA_HOME", (m_temp.Path() / "a file" / "data").c_str(), 1);
    m_window->Start("zephanel");
    ASSERT_TRUE(RunUntil([&] { return !m_starter.Watching(); }));
    const std::string status = m_window->Status().toStdString();
    EXPECT_EQ(status.rfind("zephanel could not be started: mkdir: ", 0), 0u) << status;
    EXPECT_NE(status.find("Not a directory (exit status 1)"), std::string::npos) << status;
}

TEST_F(LauncherWithWrapper, ASampleThatCannotBeCopiedDoesNotStopTheStart) {
    ::setenv("XDG_DATA_HOME", (m_temp.Path() / "data").c_str(), 1);
    m_window->Start("zephanel");
    // The program's working folder, below the data home set above. The script touches "started"
    // there by a relative name.
    const fs::path folder = m_temp.Path() / "data" / "multimedia-suite" / "zephanel";
    EXPECT_TRUE(RunUntil([&] { return fs::exists(folder / "started"); }));
    // The program is still asleep when the watch ends, so its complaint about the picture does not
    // become a failure in the status.
    ASSERT_TRUE(RunUntil([&] { return !m_starter.Watching(); }));
    EXPECT_EQ(m_window->Status(), "Started zephanel.");
    EXPECT_FALSE(fs::exists(folder / "ZEPHANEL.BMP"));
}

}  // namespace
