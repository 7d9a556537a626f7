// A save after one edit among many areas rewrites that area's record
// alone: every other byte of both files stays as the last save left it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "hotspot-studio/studio_document.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Where two files of one length differ: the first and last byte.
std::pair<std::size_t, std::size_t> Differing(const Bytes& a, const Bytes& b) {
    std::size_t first = a.size(), last = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) first = std::min(first, i), last = i;
    return {first, last};
}

struct Edit {
    const char* what;
    const char* file;
    unsigned recordSize;
    bool (*apply)(StudioDocument& doc, int id);
    bool polygon;
};

const Edit kEdits[] = {
    {"a rectangle moved", "IMAGLINK.DAT", 272, [](StudioDocument& d, int id) { return StudioEdits(d).Move(id, 1, 0); }, false},
    {"a rectangle's link", "IMAGLINK.DAT", 272, [](StudioDocument& d, int id) { return StudioEdits(d).SetHref(id, "new.html"); },
     false},
    {"a polygon moved", "POLYHOTS.DAT", 1060, [](StudioDocument& d, int id) { return StudioEdits(d).Move(id, 0, 1); }, true},
};

TEST(RecordSaveScaleTest, OneEditRewritesOneRecord) {
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.what);
        TempFolder folder;
        StudioDocument doc;
        doc.Open(folder.Path() / "pic.bmp");
        for (int i = 0; i < 400; ++i) {
            const int x = (i % 20) * 10, y = (i / 20) * 10;
            if (i % 2)
                StudioEdits(doc).AddPolygon({{x, y}, {x + 8, y}, {x, y + 8}}, "p.html");
            else
                StudioEdits(doc).AddRectangle(CRect{x, y, x + 8, y + 8}, "r.html");
        }
        std::string error;
        ASSERT_TRUE(doc.Save(&error)) << error;
        const Bytes rects = FileBytes(folder.Path() / "IMAGLINK.DAT"), polys = FileBytes(folder.Path() / "POLYHOTS.DAT");
        const std::size_t middle = edit.polygon ? 201 : 200;
        ASSERT_TRUE(edit.apply(doc, doc.IdAt(middle)));
        ASSERT_TRUE(doc.Save(&error)) << error;
        const Bytes& before = std::string(edit.file) == "IMAGLINK.DAT" ? rects : polys;
        const Bytes& other = &before == &rects ? polys : rects;
        const Bytes after = FileBytes(folder.Path() / edit.file);
        const Bytes otherAfter = FileBytes(folder.Path() / (&before == &rects ? "POLYHOTS.DAT" : "IMAGLINK.DAT"));
        EXPECT_EQ(otherAfter, other);
        ASSERT_EQ(after.size(), before.size());
        const auto [first, last] = Differing(before, after);
        ASSERT_LE(first, last) << "nothing was written";
        EXPECT_EQ(first / edit.recordSize, last / edit.recordSize) << "more than one record changed";
    }
}

}  // namespace
