#pragma once
// The two editors' own documents, saving and loading records in the
// current folder as the editors do. Each call opens the editor's document
// and lets it go again, so the studio must not hold the file meanwhile.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/geometry.h"

namespace editors {

struct Saved {
    std::string picture;
    std::string link;
    CRect rect;
    std::vector<CPoint> points;
};

// Saves a new hotspot as Save Hotspot does.
void Quorlin2Save(const std::string& picture, const CRect& rect, const std::string& link);
Saved Quorlin2Load(std::uint32_t n);
void Quorlin4Save(const std::string& picture, const std::vector<CPoint>& points, const std::string& link);
Saved Quorlin4Load(std::uint32_t n);

}  // namespace editors
