#pragma once
// Runs quorlin2 as its start-up does, in a folder of its own with a
// profile of its own, and acts as the user: menus, mouse, dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/list_box.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/test_seams.h"
#include "programs/quorlin2/quorlin2_app.h"
#include "suite/linkdialogs/link_dialogs.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hotspot_editor_harness.h"
#include "tests/support/temp_folder.h"

namespace q2test {

using namespace rect_hotspots;

using Bytes = std::vector<std::uint8_t>;

// The colour of picture pixel (x, y) in the test pictures.
inline std::uint32_t Rgb(int x, int y) {
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}
inline Pixel Shown(int x, int y) { return Rgb(x, y) | kOpaque; }
inline Pixel Inverted(int x, int y) { return (~Rgb(x, y) & 0xFFFFFF) | kOpaque; }

inline Bytes Picture24(int w, int h) { return bmp_test::Picture24(w, h, Rgb); }

// One 272-byte record as the program writes it.
inline Bytes Record(const std::string& name, const std::string& link, CRect r) {
    Bytes b(kRecordSize, 0);
    std::copy(name.begin(), name.end(), b.begin());
    std::copy(link.begin(), link.end(), b.begin() + 128);
    const std::int32_t v[4] = {r.left, r.top, r.right, r.bottom};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            b[256 + 4 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v[i]) >> (8 * k));
    return b;
}

struct Quorlin2Test : HotspotEditorHarness<CQuorlin2App, CQuorlin2View, CQuorlin2Doc> {
    Quorlin2Test() : HotspotEditorHarness(kQuorlin2LinkDialogs) {}
    static void SetUpTestSuite() { RegisterQuorlin2Resources(); }

    void WritePicture(const std::string& name, int w = 120, int h = 90) {
        folder.Write(name, Picture24(w, h));
    }
    bool Open(const std::string& name) {
        bool chosen = HotspotEditorHarness::Open(name);
        PumpEvents();
        return chosen;
    }

    void Drag(CPoint from, CPoint to) {
        SendLButtonDown(view, from, MK_LBUTTON);
        SendMouseMove(view, to, MK_LBUTTON);
        SendLButtonUp(view, to);
    }

    void SaveHotspot(const std::string& link) {
        ThenLinkText(link);
        ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    }

    Bytes DataFile() const { return FileBytes(kLinkFileName); }
    void WriteDataFile(const Bytes& bytes) const { folder.Write(kLinkFileName, bytes); }
    std::string StatusText() const { return frame->GetMessageBar()->GetPaneText(0); }
};

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace q2test
