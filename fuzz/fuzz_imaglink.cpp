// Arbitrary bytes as "IMAGLINK.DAT": the list dialog's filling, then each
// listed record loaded for editing, its outline drawn and taken off again
// as the view does, and saved back, as the user would.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/editor_input.h"
#include "platform/ui/message_box.h"
#include "programs/quorlin2/quorlin2_doc.h"
#include "programs/quorlin2/rect_outline.h"
#include "suite/hotspots/record_kind.h"
#include "suite/hotspots/record_text.h"
#include "suite/linkdialogs/link_list.h"

namespace {
// Keeps the file small enough for many runs a second.
constexpr std::size_t kMaxInput = 64 * 1024;
constexpr std::size_t kMaxEdits = 4;

void EnterScratchFolder() {
    static bool done = false;
    if (done) return;
    char folder[] = "/tmp/fuzz_imaglink_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) std::abort();
    SetMessageBoxPresenter([](const MessageBoxRequest&) { return IDOK; });
    done = true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const RecordKind& records = RecordKindOf(HotspotKind::rect);
    EnterScratchFolder();
    WriteRecordFile(records, data, size);
    CQuorlin2Doc doc;
    std::vector<LinkListLine> lines;
    HotspotRecordFile* file = ListRecords(doc, data, size, lines);
    if (!file) return 0;
    Surface screen(64, 48);
    const Surface untouched = screen;
    CDC dc(&screen, screen.Bounds());
    for (std::size_t i = 0; i < lines.size() && i < kMaxEdits; ++i) {
        doc.LoadRecord(lines[i].record);
        // Drawn twice, as the editor shows it and takes it off: gone again.
        InvertRectOutline(&dc, doc.GetHotspotRect());
        InvertRectOutline(&dc, doc.GetHotspotRect());
        if (!std::equal(screen.Data(), screen.Data() + screen.Width() * screen.Height(), untouched.Data()))
            std::abort();
        doc.SetLinkText(doc.GetLinkText() + "+");
        doc.SetPictureName(doc.GetTitle());
        doc.SaveRecord();
    }
    doc.SaveRecord();
    lines.clear();
    ReadLinkList(*file, doc.GetLinkTitle(), lines);
    if (file->RecordCount() * std::uint64_t{records.recordSize} > size + 2 * records.recordSize) std::abort();
    return 0;
}
