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

// The colour of picture pixel (x, y) in the test pictures.
inline std::uint32_t Rgb(int x, int y) {
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}
inline Pixel Shown(int x, int y) { return Rgb(x, y) | kOpaque; }
inline Pixel Inverted(int x, int y) { return (~Rgb(x, y) & 0xFFFFFF) | kOpaque; }

inline Bytes Picture24(int w, int h) { return bmp_test::Picture24(w, h, Rgb); }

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

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline Bytes RecordAt(const Bytes& file, std::size_t n) {
    return Bytes(file.begin() + n * kRecordSize, file.begin() + (n + 1) * kRecordSize);
}

// A square with axis-parallel edges, so that its pixels are easy to name.
inline const Points kSquare = {{10, 10}, {60, 10}, {60, 50}, {10, 50}};

struct Quorlin4Test : HotspotEditorHarness<CQuorlin4App, CQuorlin4View, CQuorlin4Doc> {
    Quorlin4Test() : HotspotEditorHarness(kQuorlin4LinkDialogs) {}
    static void SetUpTestSuite() { RegisterQuorlin4Resources(); }

    void StartWithPicture(const std::string& name = "pic.bmp") {
        WritePicture(name);
        Start();
        ASSERT_TRUE(Open(name));
    }

    void WritePicture(const std::string& name, int w = 120, int h = 90) {
        folder.Write(name, Picture24(w, h));
    }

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

    void SaveHotspot(const std::string& link) {
        ThenLinkText(link);
        ASSERT_TRUE(Choose(ID_FILE_SAVEHOTSPOT));
    }
    std::vector<std::string> ListedLines() {
        std::vector<std::string> lines;
        Then([&lines](CDialog& d) {
            auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(kQuorlin4LinkDialogs.list.listBox));
            for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
            ClickControl(&d, IDCANCEL);
        });
        EXPECT_TRUE(Choose(ID_EDIT_HOTSPOTS));
        return lines;
    }

    Bytes DataFile() const { return FileBytes(kLinkFileName); }
    void WriteDataFile(const Bytes& bytes) const { folder.Write(kLinkFileName, bytes); }
    Points CurrentPoints() const {
        return Points(doc->m_current.points.begin(),
                      doc->m_current.points.begin() + doc->m_current.pointCount);
    }
};

// Every pixel of the two surfaces, or the first that differs.
inline testing::AssertionResult SameSurface(const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return testing::AssertionFailure() << "differs at " << x << "," << y;
    return testing::AssertionSuccess();
}

}  // namespace q4test
