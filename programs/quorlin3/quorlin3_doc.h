#pragma once
// The document of the polygon region tester: one polygon entered point by
// point and the region it encloses. No picture, no file.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gdi/region.h"
#include "platform/ui/document.h"

constexpr int kMaxPoints = 100;

enum class RegionMode { define, test };

class CQuorlin3Doc : public CDocument {
   public:
    CQuorlin3Doc() : m_region(std::make_unique<CRgn>()) {}

    std::unique_ptr<CRgn> m_region;
    std::array<CPoint, kMaxPoints> points{};
    std::int32_t pointCount = 0;
    RegionMode m_mode = RegionMode::define;
    bool m_defining = false;
    bool m_regionValid = false;
};
