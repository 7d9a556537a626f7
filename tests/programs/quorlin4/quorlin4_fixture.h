#pragma once
// Runs quorlin4 as its start-up does, in a folder of its own with a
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
#include "platform/ui/test_seams.h"
#include "programs/quorlin4/quorlin4_app.h"
#include "suite/linkdialogs/link_dialogs.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hotspot_editor_harness.h"
#include "tests/support/temp_folder.h"

namespace q4test {

using namespace polygon_hotspots;

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<CPoint>;

inline void PutInt32(Bytes& b, std::size_t at, std::int32_t value) {
    for (int k = 0; k < 4; ++k)
        b[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
}

// One 1060-byte record as the program writes it: unused bytes zero.
inline Bytes Record(const std::string& name, const std::string& link, const Points& points) {
    Bytes b(kRecordSize, 0);
    std::copy(name.begin(), name.end(), b.begin());
    std::copy(link.begin(), link.end(), b.begin() + 128);
    PutInt32(b, 256, static_cast<std::int32_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        PutInt32(b, 260 + 8 * i, points[i].x);
        PutInt32(b, 264 + 8 * i, points[i].y);
    }
    return b;
}

// A square with axis-parallel edges, so that its pixels are easy to name.
inline const Points kSquare = {{10, 10}, {60, 10}, {60, 50}, {10, 50}};
inline const Points kTriangle = {{20, 20}, {70, 25}, {40, 60}};

struct Quorlin4Test : HotspotEditorHarness<CQuorlin4App, CQuorlin4View, CQuorlin4Doc> {
    Quorlin4Test()
        : HotspotEditorHarness({kQuorlin4LinkDialogs, kLinkFileName, kRecordSize, ID_FILE_SAVEHOTSPOT,
                                ID_EDIT_HOTSPOTS, ID_MODE_TEST}) {}
    static void SetUpTestSuite() { RegisterQuorlin4Resources(); }

    // The mouse moves to the point (the rubber line follows) and clicks.
    void Click(CPoint p) {
        SendMouseMove(view, p);
        SendLButtonDown(view, p, MK_LBUTTON);
        SendLButtonUp(view, p);
    }
    void RightClick(CPoint p) {
        SendMouseMove(view, p);
        SendRButtonDown(view, p, MK_RBUTTON);
        SendRButtonUp(view, p);
    }
    // Define, the points, then the right button at the last of them.
    void EnterPolygon(const Points& points) {
        ASSERT_TRUE(Choose(ID_MODE_DEFINE));
        for (CPoint p : points) Click(p);
        RightClick(points.back());
    }

    Points CurrentPoints() const {
        return Points(doc->m_current.points.begin(),
                      doc->m_current.points.begin() + doc->m_current.pointCount);
    }

    // What the cases both editors share (tests/programs/hotspot_editors)
    // ask of this one: a hotspot marked, the records it and others make.
    void MarkHotspot() { EnterPolygon(kTriangle); }
    Bytes MarkedRecord(const std::string& name, const std::string& link) const {
        return Record(name, link, kTriangle);
    }
    Bytes OtherRecord(const std::string& name, const std::string& link) const {
        return Record(name, link, kSquare);
    }
    // The marked polygon is the current one, closed, its region built.
    testing::AssertionResult HoldsMarkedHotspot() const {
        if (CurrentPoints() != kTriangle) return testing::AssertionFailure() << "other points";
        if (!doc->m_regionValid) return testing::AssertionFailure() << "no region";
        if (doc->m_mode != HotspotMode::define) return testing::AssertionFailure() << "not in Define";
        return testing::AssertionSuccess();
    }
    std::string CurrentLinkText() const { return doc->m_current.LinkText(); }
    // A record of a triangle of its own for each `n`.
    static Points NthTriangle(int n) { return {{n, 0}, {n + 10, 0}, {n, 10}}; }
    Bytes NthRecord(const std::string& name, const std::string& link, int n) const {
        return Record(name, link, NthTriangle(n));
    }
    // The record NthRecord made for `n` is loaded for editing.
    testing::AssertionResult HoldsNthHotspot(int n) const {
        const Points held = CurrentPoints();
        if (held != NthTriangle(n)) return testing::AssertionFailure() << "other points";
        if (doc->m_editRecord != static_cast<std::uint32_t>(n))
            return testing::AssertionFailure() << "another record being edited";
        return testing::AssertionSuccess();
    }
};

}  // namespace q4test
