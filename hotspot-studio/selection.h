#pragma once
// The areas the user has chosen, by id, kept in the document's order so
// that what acts on several (copy, align, restack) meets them as a browser
// does. The canvas, the list and the area panel all show this one set.
#include <cstddef>
#include <functional>
#include <vector>

#include "studio_document.h"

class AreaSelection {
   public:
    explicit AreaSelection(const StudioDocument& doc) : m_doc(doc) {}

    const std::vector<int>& Ids() const { return m_ids; }
    bool Contains(int id) const;
    bool IsEmpty() const { return m_ids.empty(); }
    std::size_t Count() const { return m_ids.size(); }
    // The one area selected; 0 when none or several are.
    int Single() const { return m_ids.size() == 1 ? m_ids.front() : 0; }
    // Bumped by every change: nudges merge only within one selection.
    unsigned Serial() const { return m_serial; }

    // Ids the document no longer has are dropped; 0 stands for none.
    void Set(std::vector<int> ids);
    void Set(int id) { Set(id ? std::vector<int>{id} : std::vector<int>{}); }
    void Toggle(int id);
    void Add(const std::vector<int>& ids);
    void Clear() { Set(std::vector<int>{}); }
    void SelectAll();
    // The area after the last selected one (by > 0) or before the first
    // (by < 0), round the ends; the first or the last when none is.
    void Step(int by);
    // After the document changed: gone areas leave, the order follows.
    void Follow();

    // After every change of the set.
    std::function<void()> onChanged;

   private:
    // In the document's order, without repeats or ids it lacks.
    std::vector<int> Ordered(std::vector<int> ids) const;

    void Keep(std::vector<int> ids);

    const StudioDocument& m_doc;
    std::vector<int> m_ids;
    // The same, sorted: Contains is asked for every area at every paint.
    std::vector<int> m_sorted;
    unsigned m_serial = 0;
};
