/*
 * Saves or loads one polygon hotspot per call through a fresh CQuorlin4Doc; a record that cannot
 * be read comes back as a default Saved.
 */
#include <algorithm>

#include "editor_docs.h"
#include "programs/quorlin4/quorlin4_doc.h"

namespace editors {

void Quorlin4Save(const std::string& picture, const std::vector<CPoint>& points, const std::string& link) {
    CQuorlin4Doc doc;
    doc.SetTitle(picture);
    doc.m_current.pointCount = static_cast<std::int32_t>(points.size());
    std::copy(points.begin(), points.end(), doc.m_current.points.begin());
    doc.m_current.SetLinkText(link);
    doc.SaveCurrentHotspot();
}

Saved Quorlin4Load(std::uint32_t n) {
    CQuorlin4Doc doc;
    Saved saved;
    if (auto record = doc.ReadRecord(n)) {
        saved.picture = record->PictureName();
        saved.link = record->LinkText();
        // The count is clamped before it bounds the copy: -1 gives no points, and a count above
        // kMaxPoints gives kMaxPoints.
        saved.points.assign(record->points.begin(),
                            record->points.begin() + std::clamp(record->pointCount, 0, polygon_hotspots::kMaxPoints));
    }
    return saved;
}

}  // namespace editors
