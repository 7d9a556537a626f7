// The two hotspot editors at 1k, 10k and 100k records of the picture they
// show: the picture's document opened to its first paint, one save after a
// change (of a hotspot loaded from the list, and of a new one), and the list
// dialog filled to its first paint. Each beside the obvious alternative, in
// alternating order within an iteration: the same open with no records, one
// pwrite + fsync of a record, and a bare QListWidget filled from one read of
// the file. Times per record show whether a cost grows with the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/editor_session.h"
#include "bench/scratch_folder.h"
#include "bench/timed_pair.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/platform_app.h"
#include "platform/ui/recent_file_list.h"
#include "suite/hotspots/record_blocks.h"
#include "suite/hotspots/record_file.h"
#include "suite/hotspots/record_text.h"
#include "tests/support/bmp_writer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kPicture = "pic.bmp";
constexpr std::uint32_t kCounts[] = {1000, 10000, 100000};

// What the editor's dialogs are answered with, queued before the command.
struct Answers {
    std::deque<std::string> files;
    std::deque<std::function<void(CDialog&)>> dialogs;
};
Answers& TheAnswers() {
    static Answers answers;
    return answers;
}

void InstallSeams() {
    SetFileDialogPresenter([](const FileDialogRequest&) -> std::optional<std::string> {
        if (TheAnswers().files.empty()) return std::nullopt;
        std::string answer = TheAnswers().files.front();
        TheAnswers().files.pop_front();
        return answer;
    });
    SetModalDialogRunner([](CDialog& d) -> int {
        if (TheAnswers().dialogs.empty()) return IDCANCEL;
        auto act = std::move(TheAnswers().dialogs.front());
        TheAnswers().dialogs.pop_front();
        act(d);
        return d.IsEnded() ? d.Result() : IDCANCEL;
    });
}

// Folder "0" holds the picture alone; folder N the picture and N records of
// it in each editor's file, written when first asked for.
const ScratchFolder& Scratch() {
    static const ScratchFolder folder("bench-editors");
    return folder;
}

fs::path Folder(std::uint32_t records) {
    const fs::path folder = Scratch().Path() / std::to_string(records);
    if (!fs::exists(folder / kPicture)) {
        fs::create_directories(folder);
        Scratch().Write(std::to_string(records) + "/" + kPicture,
                        bmp_test::Picture24(640, 480, [](int x, int y) {
                            return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
                        }));
    }
    return folder;
}

// The file as HotspotRecordFile writes it, a record a call, then synced so
// that a save's fsync has only its own record to write.
fs::path DataFile(const EditorKind& kind, std::uint32_t records) {
    const fs::path path = Folder(records) / kind.linkFileName;
    if (records == 0 || (fs::exists(path) && fs::file_size(path) == std::uint64_t{records} * kind.recordSize))
        return path;
    fs::remove(path);
    HotspotRecordFile file(kind.recordSize);
    CFileException error;
    if (!file.Open(path.string(), &error)) throw std::runtime_error("cannot make " + path.string());
    for (std::uint32_t n = 0; n < records; ++n) file.WriteRecord(n, kind.record(kPicture, n).data());
    file.Flush();
    return path;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Ratio of the median pair, and the medians of both sides: the first start
// of an editor in the process, and a pair that the machine stalled, move
// no figure.
struct Pairs {
    std::vector<double> ours, anchor, ratios;
    void Add(double o, double a) {
        ours.push_back(o);
        anchor.push_back(a);
        ratios.push_back(o / a);
    }
    void Report(benchmark::State& state, std::uint32_t records) const {
        if (ratios.empty()) return;
        state.counters["ratio"] = Median(ratios);
        state.counters["ours_ms"] = 1e3 * Median(ours);
        state.counters["anchor_ms"] = 1e3 * Median(anchor);
        state.counters["ours_us_per_record"] = 1e6 * Median(ours) / records;
        state.counters["anchor_us_per_record"] = 1e6 * Median(anchor) / records;
    }
};

// The first paint of a list's viewport, seen by the application's filter
// from before the command, so that a paint that came early is not missed.
class ListPaintClock : public QObject {
   public:
    ListPaintClock() { qApp->installEventFilter(this); }
    ~ListPaintClock() override { qApp->removeEventFilter(this); }
    std::optional<Clock::time_point> painted;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!painted && e->type() == QEvent::Paint && o->parent() && qobject_cast<QListWidget*>(o->parent()))
            painted = Clock::now();
        return false;
    }
    bool Wait() {
        for (int i = 0; i < 10000 && !painted; ++i) QCoreApplication::processEvents();
        return painted.has_value();
    }
};

double Since(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// The editor started and the picture opened in it, as a user does it.
struct Running {
    std::unique_ptr<EditorSession> session;
    bool Open(const EditorKind& kind, const fs::path& folder) {
        fs::current_path(folder);
        kind.registerResources();
        session = kind.session();
        if (!session->Start()) return false;
        TheAnswers().files.push_back((folder / kPicture).string());
        return session->Choose(ID_FILE_OPEN);
    }
};

// Seconds from starting the editor to the picture's first paint; -1 when
// it failed.
double TimeOpen(const EditorKind& kind, const fs::path& folder) {
    Running run;
    bool opened = false;
    const double t = Seconds([&] { opened = run.Open(kind, folder); });
    return opened ? t : -1;
}

void BM_Open(benchmark::State& state, const EditorKind* kind, std::uint32_t records) {
    DataFile(*kind, records);
    const fs::path folder = Folder(records), empty = Folder(0);
    Pairs pairs;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        const double first = TimeOpen(*kind, oursFirst ? folder : empty);
        const double second = TimeOpen(*kind, oursFirst ? empty : folder);
        const double ours = oursFirst ? first : second, anchor = oursFirst ? second : first;
        if (ours < 0 || anchor < 0) return state.SkipWithError("the editor did not open the picture");
        pairs.Add(ours, anchor);
        state.SetIterationTime(ours);
    }
    pairs.Report(state, records);
}

// Edit Hotspots to the list's first paint, then Cancel; the lines shown.
double TimeOursList(const EditorKind& kind, EditorSession& session, int* lines) {
    ListPaintClock clock;
    const auto start = Clock::now();
    *lines = -1;
    TheAnswers().dialogs.push_back([&](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(kind.dialogs.list.listBox));
        if (list && clock.Wait()) *lines = list->GetCount();
        ClickControl(&d, IDCANCEL);
    });
    if (!session.Choose(kind.editHotspots) || !clock.painted) return -1;
    return Since(start, *clock.painted);
}

// The obvious way with Qt: the whole file in one read, the same lines,
// addItems into a QListWidget of the editor's size, shown to its paint.
// With uniform sizes Qt measures the first line only, not every line's
// text: what the measuring costs.
double TimeBareList(const EditorKind& kind, const fs::path& data, bool uniformSizes, int* lines) {
    ListPaintClock clock;
    const auto start = Clock::now();
    std::vector<std::uint8_t> bytes(fs::file_size(data));
    const int fd = ::open(data.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0) ::close(fd);
    if (!read) return -1;
    QStringList texts;
    for (std::size_t at = 0; at + kind.recordSize <= bytes.size(); at += kind.recordSize) {
        const std::uint8_t* record = bytes.data() + at;
        if (!IsLiveRecord(record) || ReadRecordText(record) != kPicture) continue;
        texts << QString::fromStdString(ReadRecordText(record) + ": " + ReadRecordText(record + kLinkTextOffset));
    }
    QDialog dialog;
    dialog.resize(435, 245);
    QListWidget list(&dialog);
    list.setGeometry(40, 42, 348, 143);
    list.setUniformItemSizes(uniformSizes);
    list.addItems(texts);
    dialog.show();
    if (!clock.Wait()) return -1;
    *lines = list.count();
    return Since(start, *clock.painted);
}

void BM_ListDialog(benchmark::State& state, const EditorKind* kind, std::uint32_t records) {
    const fs::path data = DataFile(*kind, records);
    Running run;
    if (!run.Open(*kind, Folder(records))) return state.SkipWithError("the editor did not open the picture");
    MessageBoxRecorder boxes;  // quorlin2 says "Nothing Selected" after Cancel
    Pairs pairs;
    std::vector<double> uniform;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        int oursLines = 0, bareLines = 0, uniformLines = 0;
        const auto ours = [&] { return TimeOursList(*kind, *run.session, &oursLines); };
        const auto bare = [&] { return TimeBareList(*kind, data, false, &bareLines); };
        const double first = oursFirst ? ours() : bare();
        const double second = oursFirst ? bare() : ours();
        const double o = oursFirst ? first : second, b = oursFirst ? second : first;
        uniform.push_back(TimeBareList(*kind, data, true, &uniformLines));
        if (o < 0 || b < 0 || uniform.back() < 0 || oursLines != static_cast<int>(records) ||
            bareLines != oursLines || uniformLines != oursLines)
            return state.SkipWithError("a list was not shown whole");
        pairs.Add(o, b);
        state.SetIterationTime(o);
    }
    for (const std::string& text : boxes.Texts())
        if (text != "Nothing Selected") return state.SkipWithError(text.c_str());
    pairs.Report(state, records);
    state.counters["uniform_sizes_ms"] = 1e3 * Median(uniform);
}

// The floor of a save: one record written where it goes and synced, into a
// file of the data file's size beside it.
class AnchorFile {
   public:
    AnchorFile(const fs::path& path, std::uint64_t bytes)
        : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(bytes)) != 0 || ::fsync(m_fd) != 0)
            throw std::runtime_error("cannot make " + path.string());
    }
    ~AnchorFile() { ::close(m_fd); }
    bool Write(const std::vector<std::uint8_t>& record, std::uint64_t at) const {
        return ::pwrite(m_fd, record.data(), record.size(), static_cast<off_t>(at)) ==
                   static_cast<ssize_t>(record.size()) &&
               ::fsync(m_fd) == 0;
    }

   private:
    int m_fd;
};

void AnswerLinkText(const EditorKind& kind, const std::string& text) {
    TheAnswers().dialogs.push_back([&kind, text](CDialog& d) {
        if (auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(kind.dialogs.text.edit))) edit->SetWindowText(text);
        ClickControl(&d, IDOK);
    });
}

// Edit Hotspots with the list's last line chosen: its record is loaded.
bool LoadLastRecord(const EditorKind& kind, EditorSession& session) {
    bool picked = false;
    TheAnswers().dialogs.push_back([&](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(kind.dialogs.list.listBox));
        picked = list && list->SetCurSel(list->GetCount() - 1) >= 0;
        ClickControl(&d, IDOK);
    });
    return session.Choose(kind.editHotspots) && picked;
}

std::string LinkTextAt(const fs::path& data, const EditorKind& kind, std::uint64_t record) {
    std::vector<std::uint8_t> bytes(kind.recordSize);
    const int fd = ::open(data.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(record * kind.recordSize)) ==
                                     static_cast<ssize_t>(bytes.size());
    if (fd >= 0) ::close(fd);
    return read ? ReadRecordText(bytes.data() + kLinkTextOffset) : std::string();
}

// One save timed beside `anchorSave(i, record)` for the i-th save; `prepare`
// makes the change first, untimed. Gives the last link text saved, empty on
// failure.
template <class Prepare, class AnchorSave>
std::string TimeSaves(benchmark::State& state, const EditorKind& kind, EditorSession& session, Prepare prepare,
                      AnchorSave anchorSave, std::uint32_t records) {
    Pairs pairs;
    bool oursFirst = false;
    std::string link;
    int i = 0;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        if (!prepare()) return state.SkipWithError("the hotspot could not be changed"), std::string();
        link = "https://example.org/saved/" + std::to_string(++i) + ".html";
        const std::vector<std::uint8_t> record = kind.record(kPicture, records + i);
        bool saved = false, written = false;
        AnswerLinkText(kind, link);
        const PairSeconds t = TimePair(
            oursFirst, [&] { saved = session.Choose(kind.saveHotspot); },
            [&] { written = anchorSave(i, record); });
        if (!saved || !written) return state.SkipWithError("a save failed"), std::string();
        pairs.Add(t.ours, t.anchor);
        state.SetIterationTime(t.ours);
    }
    pairs.Report(state, records);
    return link;
}

// A hotspot loaded from the list, changed and saved over its record.
void BM_SaveEdited(benchmark::State& state, const EditorKind* kind, std::uint32_t records) {
    const fs::path data = DataFile(*kind, records);
    Running run;
    if (!run.Open(*kind, Folder(records))) return state.SkipWithError("the editor did not open the picture");
    const AnchorFile anchor(Folder(records) / "anchor.dat", std::uint64_t{records} * kind->recordSize);
    EditorSession& session = *run.session;
    const auto prepare = [&] { return LoadLastRecord(*kind, session) && session.ChangeLoadedHotspot(); };
    const auto anchorSave = [&](int, const std::vector<std::uint8_t>& record) {
        return anchor.Write(record, std::uint64_t{records - 1} * kind->recordSize);
    };
    const std::string last = TimeSaves(state, *kind, session, prepare, anchorSave, records);
    if (!last.empty() && (fs::file_size(data) != std::uint64_t{records} * kind->recordSize ||
                          LinkTextAt(data, *kind, records - 1) != last))
        state.SkipWithError("the save did not land on the record edited");
}

// Where HotspotRecordFile::NewRecordNumber puts a new record, found with
// the suite's block reader: the first free one, else the end.
std::uint32_t FirstFreeRecord(const CFile& file, unsigned recordSize) {
    RecordBlockReader reader(file, recordSize);
    std::uint32_t n = 0;
    for (const std::uint8_t* record; (record = reader.Record(n)) != nullptr; ++n)
        if (record[0] == 0) return n;
    return n;
}

// A new hotspot drawn and saved: into the first free record, here none, so
// at the end. The file is cut back afterwards.
void BM_SaveNew(benchmark::State& state, const EditorKind* kind, std::uint32_t records) {
    const fs::path data = DataFile(*kind, records);
    Running run;
    if (!run.Open(*kind, Folder(records))) return state.SkipWithError("the editor did not open the picture");
    const AnchorFile anchor(Folder(records) / "anchor.dat", std::uint64_t{records} * kind->recordSize);
    EditorSession& session = *run.session;
    const auto prepare = [&] { return session.MarkNewHotspot(); };
    // The same search, a block at a time as the studio reads, then the write.
    const CFile held(data.string(), CFile::modeRead);
    const auto anchorSave = [&](int, const std::vector<std::uint8_t>& record) {
        return anchor.Write(record, std::uint64_t{FirstFreeRecord(held, kind->recordSize)} * kind->recordSize);
    };
    const std::string last = TimeSaves(state, *kind, session, prepare, anchorSave, records);
    const std::uint64_t saved = fs::file_size(data) / kind->recordSize - records;
    const bool appended = saved == static_cast<std::uint64_t>(state.iterations()) &&
                          LinkTextAt(data, *kind, records + saved - 1) == last;
    run.session->Stop();
    fs::resize_file(data, std::uint64_t{records} * kind->recordSize);
    if (!last.empty() && !appended) state.SkipWithError("the saves were not appended");
}

int Register() {
    using Bench = void (*)(benchmark::State&, const EditorKind*, std::uint32_t);
    const struct {
        const char* name;
        Bench bench;
    } benches[] = {{"open", BM_Open}, {"save_edited", BM_SaveEdited}, {"save_new", BM_SaveNew},
                   {"list_dialog", BM_ListDialog}};
    for (const EditorKind* kind : {&Quorlin2Kind(), &Quorlin4Kind()})
        for (const auto& b : benches)
            for (std::uint32_t records : kCounts)
                benchmark::RegisterBenchmark(
                    (std::string(kind->name) + "/" + b.name + "/" + std::to_string(records)).c_str(), b.bench, kind,
                    records)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(records >= 100000 ? 5 : 10);
    return 0;
}
const int kRegistered = Register();

// The offscreen platform says so at every drag of quorlin2, which captures
// the mouse; every other message goes on as before.
QtMessageHandler g_previousHandler = nullptr;
void DropGrabNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("does not support grabbing the mouse")) return;
    if (g_previousHandler) g_previousHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path started = fs::current_path();
    g_previousHandler = qInstallMessageHandler(DropGrabNotices);
    PlatformStartForTests(argc, argv);
    InstallSeams();
    SetProfileFolder((Scratch().Path() / "profile").string());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(started);  // the scratch folder goes when main ends
    PlatformStopForTests();
    return 0;
}
