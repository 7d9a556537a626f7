// Writes seed files of rectangle records: ordinary ones, one dragged up and
// to the left, and ones whose corners lie as far away as 32 bits reach.
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "suite/hotspots/rect_record.h"

using namespace rect_hotspots;

namespace {
using Record = std::vector<std::uint8_t>;

// Starts from an all-zero record, so a text copied in without its terminator still ends in one.
// The copies check no lengths: name and link must each be shorter than their field.
Record Rect(const std::string& name, CRect rect) {
    Record r(kRecordSize, 0);
    std::memcpy(r.data() + kPictureNameOffset, name.data(), name.size());
    const std::string link = "link of " + name;
    std::memcpy(r.data() + kLinkTextOffset, link.data(), link.size());
    EncodeRecordRect(r.data(), rect);
    return r;
}

void Write(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const Record& r : records) out.write(reinterpret_cast<const char*>(r.data()), r.size());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    // The last rectangle is the one dragged up and to the left: its right edge 10 lies left of its
    // left edge 60, its bottom 2 above its top 40.
    Write(dir / "live", {Rect("pic.bmp", {5, 5, 50, 40}), Rect("other.bmp", {1, 1, 9, 9}),
                         Rect("pic.bmp", {60, 40, 10, 2})});
    Write(dir / "far_corners", {Rect("pic.bmp", {INT_MIN, INT_MIN, INT_MAX, INT_MAX})});
    // The first is 4000000000 wide, more than an int holds; the second runs backwards across the
    // whole int range.
    Write(dir / "far_edges", {Rect("pic.bmp", {-2000000000, 10, 2000000000, 2000000000}),
                              Rect("pic.bmp", {INT_MAX, 3, INT_MIN, 40})});
    std::ofstream(dir / ".written");
    return 0;
}
