/*
 * Saves polygon hotspots through the editor's own document and pairs the file with the areas an
 * export must give back. The order matters: pictures first, then seven saves, one record deleted
 * and one blanked, the document destroyed, and last one picture removed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "programs/quorlin4/quorlin4_doc.h"
#include "samples.h"
#include "suite/linkdialogs/link_list.h"
#include "tests/support/bmp_writer.h"

using namespace polygon_hotspots;

namespace {
using Coords = std::vector<std::int64_t>;

// As many points as a polygon may have, on a circle-ish zigzag.
Coords HundredPoints() {
    // x runs from 0 to 114 in steps of 6 and starts over every 20 points; y is 80 at odd points,
    // 10 to 16 at even ones. Point 23 is (138 % 120, 80), so (18, 80).
    Coords coords;
    for (int i = 0; i < 100; ++i) {
        coords.push_back(i * 6 % 120);
        coords.push_back(i % 2 ? 80 : 10 + i % 7);
    }
    return coords;
}

// Takes x and y in turn, two numbers to a point. The picture is not passed in: the document must
// already stand on it.
void SaveHotspot(CQuorlin4Doc& doc, const Coords& coords, const std::string& link) {
    doc.m_current.pointCount = static_cast<std::int32_t>(coords.size() / 2);
    for (std::size_t i = 0; i < coords.size() / 2; ++i)
        doc.m_current.points[i] = {static_cast<int>(coords[2 * i]), static_cast<int>(coords[2 * i + 1])};
    doc.m_current.SetLinkText(link);
    EXPECT_TRUE(doc.SaveCurrentHotspot());
}
}  // namespace

void WriteTestPicture(const std::filesystem::path& path, int width, int height) {
    const bmp_test::Bytes bytes =
        bmp_test::Picture24(width, height, [](int x, int y) { return std::uint32_t(x * 3 + y); });
    // The temporary stream closes as the statement ends, so the picture is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Sample WritePolySample() {
    WriteTestPicture("a.bmp", 120, 90);
    WriteTestPicture("b.bmp", 64, 48);
    const Coords triangle = {20, 20, 70, 25, 40, 60}, square = {10, 10, 60, 10, 60, 50, 10, 50};
    const Coords pentagon = {5, 5, 30, 0, 55, 5, 45, 40, 15, 40}, hundred = HundredPoints();
    struct Save {
        const char* picture;
        Coords points;
        std::string link;
    };
    const Save saves[] = {
        {"a.bmp", triangle, "http://example/tri"},
        {"a.bmp", square, kTrickyLink},
        {"b.bmp", hundred, "b-hundred"},
        {"b.bmp", square, "deleted"},
        {"a.bmp", pentagon, "a-later"},
        {"a.bmp", triangle, "freed"},
        {"b.bmp", {-5, 3, 9, -2, 4, 30}, "b-last"},
    };
    {
        CQuorlin4Doc doc;
        for (const Save& save : saves) {
            if (doc.GetTitle() != save.picture) {
                EXPECT_TRUE(doc.OnOpenDocument(save.picture));
            }
            SaveHotspot(doc, save.points, save.link);
        }
        // Records count from 0 in saving order, across both pictures. Removing 3 and 5 after the
        // last save leaves 4 and 6 their numbers.
        DeleteLinkRecord(*doc.GetLinkFile(), 3);
        const std::vector<std::uint8_t> blank(kRecordSize, 0);
        doc.GetLinkFile()->WriteRecord(5, blank.data());
        doc.GetLinkFile()->Flush();
    }
    std::filesystem::remove("b.bmp");
    return {kLinkFileName,
            kRecordSize,
            {{"a.bmp",
              {{0, "poly", triangle, "http://example/tri"},
               {1, "poly", square, kTrickyLink},
               {4, "poly", pentagon, "a-later"}}},
             {"b.bmp", {{2, "poly", hundred, "b-hundred"}, {6, "poly", {-5, 3, 9, -2, 4, 30}, "b-last"}}}}};
}

// Sets the title alone and opens no picture, so a title need not name a file.
void WritePolyRecordsTitled(const std::vector<std::string>& titles) {
    CQuorlin4Doc doc;
    for (const std::string& title : titles) {
        doc.SetTitle(title);
        SaveHotspot(doc, {1, 1, 9, 1, 5, 7}, "x");
    }
}
