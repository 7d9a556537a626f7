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
    std::ofstream(records.fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A torn piece kept by the last input's save must not pile up.
    std::remove(TornPieceFileName(records.fileName, 0).c_str());
    CQuorlin2Doc doc;
    HotspotRecordFile* file = doc.GetLinkFile();
    if (!file) return 0;
    // The first record names the picture, so that something matches.
    std::uint8_t name[kRecordTextField] = {};
    for (std::size_t i = 0; i < size && i < sizeof name; ++i) name[i] = data[i];
    doc.SetTitle(ReadRecordText(name));
    std::vector<LinkListLine> lines;
    ReadLinkList(*file, doc.GetLinkTitle(), lines);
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
