/*
 * Drives the rectangle editor's document to produce link files with known records. The full sample
 * mixes two pictures, takes two records out again and states by hand what is left; the other
 * helpers hold a document open or save one record per link.
 */
#include <gtest/gtest.h>

#include "programs/quorlin2/quorlin2_doc.h"
#include "samples.h"
#include "suite/linkdialogs/link_list.h"

using namespace rect_hotspots;

Sample WriteRectSample() {
    WriteTestPicture("a.bmp", 120, 90);
    WriteTestPicture("b.bmp", 64, 48);
    struct Save {
        const char* picture;
        CRect dragged;
        std::string link;
    };
    // Dragged up or to the left as often as not: the export orders corners.
    const Save saves[] = {
        {"a.bmp", {50, 40, 10, 12}, "http://example/one"},
        {"a.bmp", {5, 5, 30, 20}, kTrickyLink},
        {"b.bmp", {0, 0, 60, 45}, "b-first"},
        {"b.bmp", {7, 8, 9, 10}, "deleted"},
        {"a.bmp", {70, 80, 100, 60}, "a-later"},
        {"a.bmp", {1, 1, 2, 2}, "freed"},
        {"b.bmp", {3, 4, 1, 2}, "b-last"},
    };
    {
        CQuorlin2Doc doc;
        for (const Save& save : saves) {
            if (doc.GetTitle() != save.picture) {
                // EXPECT rather than ASSERT: a fatal check returns without a value, which a
                // function returning a Sample cannot do.
                EXPECT_TRUE(doc.OnOpenDocument(save.picture));
            }
            // As the view's Save Hotspot fills the record.
            doc.SetHotspotRect(save.dragged);
            doc.SetLinkText(save.link);
            doc.SetPictureName(doc.GetTitle());
            EXPECT_TRUE(doc.SaveRecord());
        }
        DeleteLinkRecord(*doc.GetLinkFile(), 3);
        const std::vector<std::uint8_t> blank(kRecordSize, 0);
        doc.GetLinkFile()->WriteRecord(5, blank.data());
        doc.GetLinkFile()->Flush();
    }
    // The expected areas still list this picture, so an export has to give them without its file.
    std::filesystem::remove("b.bmp");
    // Corners are left, top, right, bottom with the smaller first: the drag {70, 80, 100, 60} is
    // expected as {70, 60, 100, 80}.
    return {kLinkFileName,
            kRecordSize,
            {{"a.bmp",
              {{0, "rect", {10, 12, 50, 40}, "http://example/one"},
               {1, "rect", {5, 5, 30, 20}, kTrickyLink},
               {4, "rect", {70, 60, 100, 80}, "a-later"}}},
             {"b.bmp", {{2, "rect", {0, 0, 60, 45}, "b-first"}, {6, "rect", {1, 2, 3, 4}, "b-last"}}}}};
}

void WhileTheRectEditorRuns(const std::function<void()>& body) {
    CQuorlin2Doc doc;
    // Without a link file the test fails here and body never runs.
    ASSERT_TRUE(doc.HasLinkFile());
    body();
}

void WriteRectRecordsLinked(const std::vector<std::string>& links) {
    WriteTestPicture("a.bmp", 120, 90);
    CQuorlin2Doc doc;
    EXPECT_TRUE(doc.OnOpenDocument("a.bmp"));
    // Shifts each rectangle by one pixel, so records with equal links still differ: the third is
    // (2, 2, 12, 12).
    int i = 0;
    for (const std::string& link : links) {
        doc.SetHotspotRect({i, i, i + 10, i + 10});
        doc.SetLinkText(link);
        doc.SetPictureName(doc.GetTitle());
        EXPECT_TRUE(doc.SaveRecord());
        ++i;
    }
}
