// The launcher lists the suite's programs and starts the chosen one in the
// right folder, through a starter the tests replace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_window.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// In the order the launcher has to list them. The position also picks each program's icon colour,
// so the icons can be told apart.
const std::vector<std::string> kPrograms = {"quorlin2", "quorlin4", "quorlin3", "pavek2",        "morvist",
                                            "zephanel", "orbeline", "tressald", "hotspot-studio"};

// Starts no process. An empty answer means the start succeeded; a test sets `failure` to make the
// next starts fail with that text.
class RecordingStarter : public ProcessStarter {
   public:
    std::string Start(const StartCommand& command, StartFailure failedSoon) override {
        started.push_back(command);
        // The callback is kept only for a start that succeeded, so entry i belongs to the i-th
        // success. A test can call it later, as if that program had ended right after starting.
        if (failure.empty()) failuresToCome.push_back(std::move(failedSoon));
        return failure;
    }
    std::vector<StartCommand> started;
    std::string failure;
    std::vector<StartFailure> failuresToCome;  // one per start that succeeded
};

void WriteExecutable(const fs::path& path) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, before the rights are set. The
    // script is never run; only its presence and its rights matter.
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

void WriteIcon(const fs::path& hicolor, const std::string& name, QRgb colour) {
    // This is the folder layout of an icon theme: size, then category, then the name of the icon.
    const fs::path folder = hicolor / "48x48" / "apps";
    fs::create_directories(folder);
    QImage image(48, 48, QImage::Format_ARGB32);
    // One colour all over, saved as PNG without loss, so a single pixel is enough to recognise the
    // icon.
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString((folder / (name + ".png")).string())));
}

// Row 0 gives red 20 and blue 230, row 8 gives red 220 and blue 30, so the nine programs get nine
// colours. From row 10 on the values would leave the range 0 to 255.
QRgb ColourOf(std::size_t row) { return qRgb(int(20 + 25 * row), 200, int(230 - 25 * row)); }

// A build tree as CMake lays it out: launcher/, programs/, demo/, icons/.
// One program is not built, one is there but cannot run.
class LauncherInBuildTree : public testing::Test {
   protected:
    void SetUp() override {
        const fs::path root = m_temp.Path();
        fs::create_directories(root / "launcher");
        // An empty file is enough: the marker beside the launcher tells a build tree from an
        // installed one.
        std::ofstream(root / "launcher" / kBuildTreeMarker);
        for (std::size_t i = 0; i < kPrograms.size(); ++i) {
            // The program left out still gets its icon below, so an icon alone must not be enough
            // to have it listed.
            if (kPrograms[i] != "quorlin4") WriteExecutable(root / "programs" / kPrograms[i]);
            WriteIcon(root / "icons" / "hicolor", kPrograms[i], ColourOf(i));
        }
        // Taken away after the loop, which makes the file executable first. Without the right to
        // execute, morvist is present but cannot be started.
        fs::permissions(root / "programs" / "morvist", fs::perms::owner_read | fs::perms::owner_write);
        m_window =
            std::make_unique<LauncherWindow>(SuiteLocations(root / "launcher", "/home/someone"), m_starter);
        m_window->show();
        // Lets the events of showing the window run before a test asks the list where its rows
        // are, as DoubleClick does.
        QApplication::processEvents();
    }

    // Looks for the name stored with the item, not for its visible text, which has a second line.
    // A missing name fails the test, and row 0 is returned so that the caller can go on.
    int RowOf(const std::string& name) const {
        QListWidget* list = m_window->List();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString().toStdString() == name) return row;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }

    StartCommand Expected(const std::string& name) const {
        // In a build tree the program is run directly, without arguments, and works in a demo
        // folder of its own name.
        return {m_temp.Path() / "programs" / name, {}, m_temp.Path() / "demo" / name};
    }

    void PressEnterOn(int row) {
        m_window->List()->setCurrentRow(row);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once, so the start has been recorded when this returns.
        QApplication::sendEvent(m_window->List(), &press);
    }

    void DoubleClick(int row) {
        QListWidget* list = m_window->List();
        // The rectangle is in the coordinates of the viewport, the part of the list that scrolls,
        // so the mouse events must go to the viewport and not to the list.
        const QPointF at = list->visualItemRect(list->item(row)).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        for (const QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The button that causes the event is the left one each time, but after a release it
            // is no longer among those held down.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    }

    // Members are destroyed in reverse order, so the window goes before the starter and the folder
    // it works with.
    TempFolder m_temp;
    RecordingStarter m_starter;
    std::unique_ptr<LauncherWindow> m_window;
};

TEST_F(LauncherInBuildTree, ListsEveryProgramThatIsThereEachWithItsOwnIconAndLine) {
    QListWidget* list = m_window->List();
    std::vector<std::string> listed;
    for (int row = 0; row < list->count(); ++row) {
        const QStringList lines = list->item(row)->text().split('\n');
        ASSERT_EQ(lines.size(), 2);
        listed.push_back(lines[0].toStdString());
        SCOPED_TRACE(listed.back());
        EXPECT_GT(lines[1].size(), 20) << "one line on what it does";
        const QImage icon = list->item(row)->icon().pixmap(48, 48).toImage();
        ASSERT_FALSE(icon.isNull());
        // The row cannot be used for the colour: quorlin4 is not listed, so the rows after it are
        // one lower than their place in kPrograms. A name not found would give index 9, a colour
        // that no icon has.
        const auto index = std::find(kPrograms.begin(), kPrograms.end(), listed.back()) - kPrograms.begin();
        EXPECT_EQ(icon.pixel(24, 24), ColourOf(static_cast<std::size_t>(index)));
    }
    std::vector<std::string> there = kPrograms;
    there.erase(std::find(there.begin(), there.end(), "quorlin4"));
    EXPECT_EQ(listed, there) << "the one not built is left out, the one that cannot run is listed";
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(m_starter.started.empty()) << "nothing starts by itself";
}

TEST(LauncherWithoutPrograms, SaysWhereItLookedForThem) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "bin");
    RecordingStarter starter;
    // The folder has no marker and no programs, so the list stays empty and the status line has to
    // name the place that was searched.
    LauncherWindow window(SuiteLocations(temp.Path() / "bin", "/home/someone"), starter);
    EXPECT_EQ(window.List()->count(), 0);
    EXPECT_EQ(window.Status().toStdString(),
              "No program of the suite is in " + (temp.Path() / "bin").string() + ".");
}

TEST_F(LauncherInBuildTree, EnterAndDoubleClickStartTheChosenProgramInItsDemoFolder) {
    PressEnterOn(RowOf("pavek2"));
    DoubleClick(RowOf("orbeline"));
    PressEnterOn(RowOf("quorlin2"));
    DoubleClick(RowOf("orbeline"));  // several at once, the same one twice too
    const std::vector<StartCommand> expected = {Expected("pavek2"), Expected("orbeline"),
                                                Expected("quorlin2"), Expected("orbeline")};
    EXPECT_EQ(m_starter.started, expected);
    // SetUp makes no demo folder, so these can only have come from starting the programs.
    for (const char* name : {"pavek2", "orbeline", "quorlin2"})
        EXPECT_TRUE(fs::is_directory(m_temp.Path() / "demo" / name));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->Status(), "Started orbeline.");
}

TEST_F(LauncherInBuildTree, ProgramsThatCannotStartAreExplainedNotStarted) {
    struct Case {
        const char* name;
        const char* failure;  // what the starter answers
        const char* message;  // part of the status line
    };
    // An empty failure means the launcher must refuse before asking the starter, so nothing is
    // recorded; tressald gets as far as the starter and is recorded once. The name with "../"
    // would lead from the launcher's folder to a real program, but names are looked up in the list
    // of programs, not used as paths.
    const Case cases[] = {
        {"quorlin4", "", "quorlin4 is not part of this build yet"},
        {"morvist", "", "morvist is not executable ("},
        {"nosuch", "", "There is no program called \"nosuch\" in this suite."},
        {"../programs/quorlin2", "", "There is no program called \"../programs/quorlin2\""},
        {"tressald", "No such file or directory", "tressald could not be started: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_starter.started.clear();
        m_starter.failure = c.failure;
        // Called directly because a program that is not listed has no row to press Enter on.
        m_window->Start(c.name);
        EXPECT_TRUE(m_window->Status().contains(c.message)) << m_window->Status().toStdString();
        EXPECT_EQ(m_starter.started.size(), std::string(c.failure).empty() ? 0u : 1u);
    }
}

TEST_F(LauncherInBuildTree, AProgramThatGivesUpAtOnceIsReportedInTheWindowInsteadOfStarted) {
    PressEnterOn(RowOf("quorlin2"));
    PressEnterOn(RowOf("pavek2"));
    ASSERT_EQ(m_starter.failuresToCome.size(), 2u);
    EXPECT_EQ(m_window->Status(), "Started pavek2.");
    // The first callback belongs to quorlin2, though pavek2 was started after it. The message has
    // to name the program that failed, not the latest one.
    m_starter.failuresToCome[0]("cannot open display (exit status 1)");
    EXPECT_EQ(m_window->Status(), "quorlin2 could not be started: cannot open display (exit status 1)");
    // The starter still holds the callbacks when the window is gone, so a late call must not reach
    // into the destroyed window.
    m_window.reset();
    m_starter.failuresToCome[1]("too late");  // the window is gone: nothing to tell, nothing to break
}

TEST(LauncherInstalled, StartsThroughTheWrapperBesideIt) {
    TempFolder temp;
    // No marker is written here, so the folder counts as an installed one, with the icons under
    // share beside bin.
    const fs::path bin = temp.Path() / "bin";
    WriteExecutable(bin / kStartWrapper);
    WriteExecutable(bin / "zephanel");
    const SuiteLocations locations(bin, "/home/someone");
    EXPECT_FALSE(locations.InBuildTree());
    EXPECT_EQ(locations.IconTheme(), temp.Path() / "share" / "icons" / "hicolor");

    StartCommand command;
    std::string problem;
    ASSERT_TRUE(locations.CommandFor("zephanel", command, problem)) << problem;
    // Installed, the wrapper is the program to run, the chosen name is its argument and the home
    // folder is where it works. The extra parentheses keep the macro from splitting the braces at
    // their commas.
    EXPECT_EQ(command, (StartCommand{bin / kStartWrapper, {"zephanel"}, "/home/someone"}));

    EXPECT_FALSE(locations.CommandFor("morvist", command, problem));
    EXPECT_EQ(problem, "morvist is not installed here (there is no " + (bin / "morvist").string() + ").");
    EXPECT_TRUE(locations.HasProgram("zephanel"));
    EXPECT_FALSE(locations.HasProgram("morvist"));

    // The program itself is still in order; what fails now is the wrapper, so the message has to
    // name the wrapper and not zephanel.
    fs::permissions(bin / kStartWrapper, fs::perms::owner_read);
    EXPECT_FALSE(locations.CommandFor("zephanel", command, problem));
    EXPECT_EQ(problem,
              std::string(kStartWrapper) + " is not executable (" + (bin / kStartWrapper).string() + ").");
    // Removing the file needs rights on its folder, not on the file, so it works although the file
    // is read-only.
    fs::remove(bin / kStartWrapper);
    EXPECT_FALSE(locations.CommandFor("zephanel", command, problem));
    EXPECT_NE(problem.find(kStartWrapper), std::string::npos) << problem;
}

}  // namespace
