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
    Quorlin2Test()
        : HotspotEditorHarness({kQuorlin2LinkDialogs, kLinkFileName, kRecordSize, ID_FILE_SAVEHOTSPOT,
                                ID_EDIT_HOTSPOTS, ID_MODE_TEST}) {}
    static void SetUpTestSuite() { RegisterQuorlin2Resources(); }

    void Drag(CPoint from, CPoint to) {
        SendLButtonDown(view, from, MK_LBUTTON);
        SendMouseMove(view, to, MK_LBUTTON);
        SendLButtonUp(view, to);
    }

    std::string StatusText() const { return frame->GetMessageBar()->GetPaneText(0); }
    // The list dialog's lines. Its Cancel says "Nothing Selected" here;
    // that box is checked, then forgotten with any before it.
    std::vector<std::string> ListedLines() {
        std::vector<std::string> lines = HotspotEditorHarness::ListedLines();
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_TRUE(!texts.empty() && texts.back() == "Nothing Selected") << "the list's Cancel is said";
        boxes.Clear();
        return lines;
    }

    // What the cases both editors share (tests/programs/hotspot_editors)
    // ask of this one: a hotspot marked, the records it and others make.
    void MarkHotspot() { Drag({10, 10}, {20, 20}); }
    Bytes MarkedRecord(const std::string& name, const std::string& link) const {
        return Record(name, link, {10, 10, 20, 20});
    }
    Bytes OtherRecord(const std::string& name, const std::string& link) const {
        return Record(name, link, {1, 1, 2, 2});
    }
    // The marked hotspot is the current one, its outline shown.
    testing::AssertionResult HoldsMarkedHotspot() const {
        if (doc->GetHotspotRect() != CRect{10, 10, 20, 20})
            return testing::AssertionFailure() << "another rectangle";
        if (Screen().At(10, 10) != Inverted(10, 10)) return testing::AssertionFailure() << "no outline";
        return testing::AssertionSuccess();
    }
    std::string CurrentLinkText() const { return doc->GetLinkText(); }
    // A record of a rectangle of its own for each `n`.
    Bytes NthRecord(const std::string& name, const std::string& link, int n) const {
        return Record(name, link, {n, n, n + 1, n + 1});
    }
    // The record NthRecord made for `n` is loaded for editing.
    testing::AssertionResult HoldsNthHotspot(int n) const {
        if (doc->GetHotspotRect() != CRect{n, n, n + 1, n + 1})
            return testing::AssertionFailure() << "another rectangle";
        if (doc->m_recordBeingEdited != static_cast<std::uint32_t>(n))
            return testing::AssertionFailure() << "another record being edited";
        return testing::AssertionSuccess();
    }
};

}  // namespace q2test
