/*
 * Builds the demo's hotspot data in memory: two byte buffers of back-to-back fixed-size records
 * and one HTML page. Each shape goes through Append, which fills a record as its kind describes
 * and adds it to the end of a buffer. The east island's corners are computed once and used for
 * both its record and the page, so the two agree.
 */
#include "tools/art/sample_hotspots.h"

#include <cmath>
#include <numbers>

#include "suite/hotspots/record_kind.h"
#include "suite/hotspots/record_text.h"

namespace {
// The island map's picture, as the editors title its records.
constexpr const char* kPicture = "map.bmp";

void Append(std::vector<std::uint8_t>& file, HotspotKind kind, const std::vector<CPoint>& shape,
            const std::string& link) {
    const RecordKind& described = RecordKindOf(kind);
    // Zero-filled first, so bytes that none of the writers below touch have a known value.
    std::vector<std::uint8_t> record(described.recordSize, 0);
    WriteRecordText(record.data() + kPictureNameOffset, kPicture);
    WriteRecordText(record.data() + kLinkTextOffset, link);
    described.writeShape(record.data(), shape);
    file.insert(file.end(), record.begin(), record.end());
}

// Corners on a circle round an island, as a user would click them.
std::vector<CPoint> Around(int cx, int cy, int r, int corners) {
    std::vector<CPoint> points;
    for (int i = 0; i < corners; ++i) {
        // Starts at the rightmost corner and, with y growing downwards, goes clockwise. For (300,
        // 200), radius 85 and 8 corners, the first three are (385, 200), (360, 260) and (300,
        // 285).
        const double a = 2 * std::numbers::pi * i / corners;
        points.push_back({cx + int(std::lround(r * std::cos(a))), cy + int(std::lround(r * std::sin(a)))});
    }
    return points;
}

// Flattens the corners to the "x,y,x,y" list that an area's coords attribute takes, such as
// "385,200,360,260".
std::string CoordsOf(const std::vector<CPoint>& points) {
    std::string text;
    for (const CPoint& p : points) {
        if (!text.empty()) text += ',';
        text += std::to_string(p.x);
        text += ',';
        text += std::to_string(p.y);
    }
    return text;
}

// Only the east island's coordinates are filled in; the other areas are literals. The default area
// stands last because the first matching area wins in an image map.
std::string Page(const std::vector<CPoint>& east) {
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<title>The islands</title>\n"
           "</head>\n"
           "<body>\n"
           "<h1>The islands</h1>\n"
           "<p>Choose an island on the map.</p>\n"
           "<img src=\"map.bmp\" width=\"480\" height=\"320\" alt=\"A map of five islands\" usemap=\"#islands\">\n"
           "<map name=\"islands\">\n"
           "  <area shape=\"circle\" coords=\"120,110,70\" href=\"west-island.html\" alt=\"West island\" "
           "title=\"The west island\">\n"
           "  <area shape=\"poly\" coords=\"" +
           CoordsOf(east) +
           "\" href=\"east-island.html\" alt=\"East island\">\n"
           "  <area shape=\"circle\" coords=\"400,80,40\" href=\"north-east-island.html\" alt=\"North-east island\" "
           "target=\"_blank\">\n"
           "  <area shape=\"rect\" coords=\"414,254,466,306\" href=\"compass.html\" alt=\"Compass\" "
           "title=\"Which way is north\">\n"
           "  <area shape=\"default\" nohref alt=\"The sea\">\n"
           "</map>\n"
           "</body>\n"
           "</html>\n";
}
}  // namespace

SampleHotspots MakeSampleHotspots() {
    SampleHotspots samples;
    // The box round the page's west circle: centre (120, 110) and radius 70 give 50 to 190 across
    // and 40 to 180 down.
    Append(samples.rectangles, HotspotKind::rect, {{50, 40}, {190, 180}}, "west-island.html");
    // The same corners as the page's rect area; change both together.
    Append(samples.rectangles, HotspotKind::rect, {{414, 254}, {466, 306}}, "compass.html");
    const std::vector<CPoint> east = Around(300, 200, 85, 8);
    Append(samples.polygons, HotspotKind::poly, east, "east-island.html");
    Append(samples.polygons, HotspotKind::poly, Around(90, 250, 35, 6), "south-west-island.html");
    Append(samples.polygons, HotspotKind::poly, Around(215, 70, 22, 5), "little-island.html");
    samples.page = Page(east);
    return samples;
}
