// Arbitrary bytes as "POLYHOTS.DAT": the list dialog's filling, then each
// listed record loaded for editing as the view loads it (the point count
// checked, the region built, the outline drawn and tried), and saved back.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/editor_input.h"
#include "platform/ui/message_box.h"
#include "suite/polygonentry/inverted_lines.h"
#include "programs/quorlin4/quorlin4_doc.h"
#include "suite/hotspots/record_kind.h"
#include "suite/linkdialogs/link_list.h"

using namespace polygon_hotspots;

namespace {
// Keeps the file small enough for many runs a second.
constexpr std::size_t kMaxInput = 64 * 1024;
constexpr std::size_t kMaxEdits = 4;

std::vector<std::string> g_absoluteArgs;
std::vector<char*> g_argv;
}  // namespace

// The program reads its file from the current folder, so the runs happen in
// a scratch folder of their own; the folders named on the command line are
// made absolute first, or the fuzzer could no longer find them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (i > 0 && !arg.empty() && arg[0] != '-') arg = std::filesystem::absolute(arg).string();
        g_absoluteArgs.push_back(arg);
    }
    for (auto& arg : g_absoluteArgs) g_argv.push_back(arg.data());
    g_argv.push_back(nullptr);
    *argv = g_argv.data();
    char folder[] = "/tmp/fuzz_polyhots_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) std::abort();
    SetMessageBoxPresenter([](const MessageBoxRequest&) { return IDOK; });
    return 0;
}

namespace {
void LoadDrawAndSave(CQuorlin4Doc& doc, std::uint32_t k, Surface& screen) {
    std::optional<PolygonHotspotRecord> record = doc.ReadRecord(k);
    if (!record || !record->HasUsablePointCount()) return;
    doc.m_editRecord = k;
    doc.m_current = *record;
    CDC dc(&screen, screen.Bounds());
    // Drawn twice, as the editor shows it and takes it off: gone again.
    const Surface before = screen;
    InvertOutline(&dc, doc.m_current.points.data(), doc.m_current.pointCount);
    InvertOutline(&dc, doc.m_current.points.data(), doc.m_current.pointCount);
    if (!std::equal(screen.Data(), screen.Data() + screen.Width() * screen.Height(), before.Data()))
        std::abort();
    CRgn region;
    if (region.CreatePolygonRgn(doc.m_current.points.data(), doc.m_current.pointCount, ALTERNATE))
        region.PtInRegion(doc.m_current.points[0].x, doc.m_current.points[0].y);
    doc.m_current.SetLinkText(doc.m_current.LinkText() + "+");
    doc.SaveCurrentHotspot();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const RecordKind& records = RecordKindOf(HotspotKind::poly);
    WriteRecordFile(records, data, size);
    CQuorlin4Doc doc;
    std::vector<LinkListLine> lines;
    HotspotRecordFile* file = ListRecords(doc, data, size, lines);
    if (!file) return 0;
    Surface screen(64, 48);
    for (std::size_t i = 0; i < lines.size() && i < kMaxEdits; ++i)
        LoadDrawAndSave(doc, lines[i].record, screen);
    lines.clear();
    ReadLinkList(*file, doc.GetLinkTitle(), lines);
    if (file->RecordCount() * std::uint64_t{records.recordSize} > size + kMaxEdits * records.recordSize)
        std::abort();
    return 0;
}
