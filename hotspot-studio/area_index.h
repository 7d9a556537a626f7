#pragma once
// Where the document's areas lie, by id, in square cells of the picture's
// plane: a paint asks for what meets the exposed part, a hit test for what
// lies under one point, and neither walks every area. What has no bounds
// (a `default`) or would fill too many cells is always among the answers.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "imagemap/area.h"

class AreaIndex {
   public:
    void Clear();
    void Add(int id, const Area& area);
    void Remove(int id);
    // The ids that may meet r (inclusive corners), each once or more, in no order.
    void Meeting(const CRect& r, std::vector<int>* ids) const;
    // The ids that may hold p.
    void Under(CPoint p, std::vector<int>* ids) const;
    // Those always among the answers: the `default` areas among them.
    const std::vector<int>& Everywhere() const { return m_everywhere; }

   private:
    static constexpr int kShift = 6;
    static constexpr std::int64_t kMostCells = 256;
    struct Span {
        std::int64_t x0, y0, x1, y1;
    };
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    // Cells of the bounds, a pixel wider all round; none: in m_everywhere.
    static bool SpanOf(const Area& area, Span* span);

    std::unordered_map<int, Span> m_spans;
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    std::vector<int> m_everywhere;
};
