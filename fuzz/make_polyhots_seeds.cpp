// Writes seed files of polygon records: a live record, a deleted and a free
// one, a damaged point count, far-away points and a torn tail.
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "suite/hotspots/polygon_record.h"

using namespace polygon_hotspots;

namespace {
// The copy stops at the record's room but the count does not, so the two agree only for as many
// points as fit.
PolygonHotspotRecord Polygon(const std::string& name, std::vector<CPoint> points) {
    PolygonHotspotRecord r;
    r.SetPictureName(name);
    r.SetLinkText("link of " + name);
    r.pointCount = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size() && i < r.points.size(); ++i) r.points[i] = points[i];
    return r;
}

// The tail is that many 'x' bytes after the last whole record; with 0 the file ends on a record
// boundary.
void Write(const std::filesystem::path& path, const std::vector<PolygonHotspotRecord>& records,
           std::size_t tail = 0) {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : records) {
        RecordBytes b = EncodeRecord(r);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    bytes.insert(bytes.end(), tail, 'x');
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const auto triangle = Polygon("pic.bmp", {{5, 5}, {50, 8}, {20, 40}});
    PolygonHotspotRecord deleted = triangle;
    // The name alone marks the deletion: twelve spaces and a terminator replace it, while link and
    // points stay.
    for (int i = 0; i < 12; ++i) deleted.pictureName[i] = ' ';
    deleted.pictureName[12] = 0;
    PolygonHotspotRecord damaged = triangle;
    // Only three points are stored, so a reader must check this count before using it.
    damaged.pointCount = INT_MAX;
    std::vector<CPoint> hundred;
    // x swings between the ends of the int range: point 0 is (INT_MIN, 0), point 1 (INT_MAX - 1,
    // 1000003), point 2 (INT_MIN + 2, 2000006).
    for (int i = 0; i < kMaxPoints; ++i) hundred.push_back({i % 2 ? INT_MAX - i : INT_MIN + i, i * 1000003});
    Write(dir / "live", {triangle, Polygon("other.bmp", {{1, 1}, {9, 1}, {5, 9}}), triangle});
    Write(dir / "deleted_free_damaged", {triangle, deleted, PolygonHotspotRecord{}, damaged});
    Write(dir / "far_points", {Polygon("pic.bmp", hundred)});
    Write(dir / "torn", {triangle}, 500);
    std::ofstream(dir / ".written");
    return 0;
}
