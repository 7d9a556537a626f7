// The changes of one area by name: each checks what it is asked, makes one
// command and pushes it.
#include <algorithm>
#include <map>
#include <memory>

#include "area_shapes.h"
#include "studio_commands.h"
#include "studio_document.h"
#include "studio_edits.h"

namespace {
// Compared, not subtracted: the sides of a stored rectangle may lie 32 bits apart.
bool HasNoInside(const CRect& r) { return r.left == r.right || r.top == r.bottom; }

// A shape a browser draws, within the store's count of points.
bool Drawable(const Area& area, std::size_t mostPoints) {
    switch (area.shape) {
        // Only equal sides fail: 10,10,10,40 has no width and is refused, while swapped corners
        // pass, which is why the callers that take a CRect normalize it first.
        case AreaShape::rect:
            return area.coords.size() == 4 && !HasNoInside(RectOf(area));
        case AreaShape::circle:
            return area.coords.size() == 3 && area.coords[2] > 0;
        // An odd count of numbers would leave a point without its y. While no store is open
        // MostPoints is 0, so no polygon passes.
        case AreaShape::poly:
            return area.coords.size() % 2 == 0 && area.coords.size() / 2 >= kPolygonLeastPoints &&
                   area.coords.size() / 2 <= mostPoints;
        case AreaShape::defaultArea:
            return area.coords.empty();
    }
    return false;
}

// The undo text for an attribute: "title" gives "Title", "alt" gives "Alt text", and an empty name
// stays empty.
QString WhatSets(std::string_view name) {
    if (name == "alt") return "Alt text";
    QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}
}  // namespace

bool StudioEdits::IsDrawable(const Area& area) const { return Drawable(area, m_doc.MostPoints()); }

bool StudioEdits::HasDefault() const {
    const std::vector<Area>& areas = m_doc.Areas();
    return std::any_of(areas.begin(), areas.end(), [](const Area& a) { return a.shape == AreaShape::defaultArea; });
}

// The way in for the single additions: returns the new area's id, or 0 with the undo stack
// untouched when the area is refused. That happens with no store open, when the store gives a
// reason against it, when it is not drawable, or when it would be a second default.
int StudioEdits::AddArea(Area area, const QString& what) {
    // A new area lives nowhere yet, whatever it was copied from.
    area.origin = {};
    if (!m_doc.Store() || !m_doc.Store()->WhyNotTaken(area).empty() || !Drawable(area, m_doc.MostPoints())) return 0;
    const bool isDefault = area.shape == AreaShape::defaultArea;
    if (isDefault && HasDefault())
        return 0;
    const int id = m_doc.NewId();
    // A default goes to the very end; other shapes go in front of the defaults that close the
    // list.
    const std::size_t at = isDefault ? m_doc.Areas().size() : m_doc.InsertionPoint();
    // push takes ownership and runs redo at once, which is what puts the area into the document.
    m_doc.UndoStack().push(new InsertAreaCommand(m_doc, at, id, std::move(area), what));
    return id;
}

int StudioEdits::AddRectangle(const CRect& rect, const std::string& link) {
    Area area = NewArea(AreaShape::rect, link);
    // Ordered, as a browser orders it, so that the editors' hit test finds it too.
    SetRectOf(area, rect.NormalizeRect());
    return AddArea(std::move(area), "Add rectangle");
}

// The points are not checked here: too few or too many make AddArea return 0.
int StudioEdits::AddPolygon(const std::vector<CPoint>& points, const std::string& link) {
    Area area = NewArea(AreaShape::poly, link);
    SetPointsOf(area, points);
    return AddArea(std::move(area), "Add polygon");
}

// A radius of 0 or less is refused by AddArea, which then returns 0.
int StudioEdits::AddCircle(CPoint centre, int radius, const std::string& link) {
    Area area = NewArea(AreaShape::circle, link);
    SetCircleOf(area, {centre, radius});
    return AddArea(std::move(area), "Add circle");
}

int StudioEdits::AddDefault() { return AddArea(NewArea(AreaShape::defaultArea, {}), "Add default area"); }

// The gate for changes to an existing area. Both the area as it is and the area as it would be
// must be acceptable to the store, and a result with the same content is refused, so that no empty
// step lands on the undo stack.
bool StudioEdits::Replace(int id, Area after, const QString& what) {
    const Area* before = m_doc.Find(id);
    // The order matters: before is tested ahead of its use, and CanChange(id) is false without a
    // store, so Store() is not null when it is followed.
    if (!before || !m_doc.CanChange(id) || !m_doc.Store()->CanChange(after, id) || !Drawable(after, m_doc.MostPoints()) ||
        SameContent(*before, after))
        return false;
    // before points into the document's list, which redo overwrites during push; the command
    // therefore gets a copy, made before that.
    m_doc.UndoStack().push(new ReplaceAreaCommand(m_doc, id, *before, std::move(after), what));
    return true;
}

bool StudioEdits::PushReplace(int id, const Area& after, const char* what) {
    return Replace(id, after, QString::fromUtf8(what));
}

bool StudioEdits::Move(int id, int dx, int dy) {
    const Area* area = m_doc.Find(id);
    if (!area) return false;
    // Moved may give no area, and then nothing is pushed.
    const std::optional<Area> moved = Moved(*area, dx, dy);
    return moved && PushReplace(id, *moved, "Move");
}

bool StudioEdits::SetRect(int id, const CRect& rect) {
    const Area* area = m_doc.Find(id);
    if (!area || area->shape != AreaShape::rect) return false;
    // Changed on a copy, so that the attributes carry over and the document's own area is altered
    // by the command alone.
    Area after = *area;
    SetRectOf(after, rect.NormalizeRect());
    return PushReplace(id, after, "Resize");
}

bool StudioEdits::SetCircle(int id, CPoint centre, int radius) {
    const Area* area = m_doc.Find(id);
    if (!area || area->shape != AreaShape::circle) return false;
    Area after = *area;
    SetCircleOf(after, {centre, radius});
    // The step is named by the centre alone: a change of both centre and radius reads "Move
    // circle".
    return PushReplace(id, after, centre == CircleOf(*area).centre ? "Radius" : "Move circle");
}

bool StudioEdits::MoveVertex(int id, int index, CPoint to) {
    const Area* area = m_doc.Find(id);
    if (!area || area->shape != AreaShape::poly) return false;
    std::vector<CPoint> points = PointsOf(*area);
    // The index is checked here because Replace sees only the finished shape, not which point was
    // meant.
    if (index < 0 || index >= static_cast<int>(points.size())) return false;
    points[std::size_t(index)] = to;
    Area after = *area;
    SetPointsOf(after, points);
    return PushReplace(id, after, "Move vertex");
}

bool StudioEdits::InsertVertex(int id, int index, CPoint at) {
    const Area* area = m_doc.Find(id);
    if (!area || area->shape != AreaShape::poly) return false;
    std::vector<CPoint> points = PointsOf(*area);
    // One more than the last index is allowed and appends: with 4 points, 0 to 4 are valid, and 4
    // puts the new one after the last.
    if (index < 0 || index > static_cast<int>(points.size())) return false;
    points.insert(points.begin() + index, at);
    Area after = *area;
    SetPointsOf(after, points);
    return PushReplace(id, after, "Insert vertex");
}

bool StudioEdits::DeleteVertex(int id, int index) {
    const Area* area = m_doc.Find(id);
    if (!area || area->shape != AreaShape::poly) return false;
    std::vector<CPoint> points = PointsOf(*area);
    if (index < 0 || index >= static_cast<int>(points.size())) return false;
    // No count is checked here. A polygon already at kPolygonLeastPoints would fall below it, so
    // Drawable refuses the result in Replace and the vertex stays.
    points.erase(points.begin() + index);
    Area after = *area;
    SetPointsOf(after, points);
    return PushReplace(id, after, "Delete vertex");
}

bool StudioEdits::Delete(int id) {
    // Also false for an unknown id or with no store open, so the command is made only for an area
    // that is there. It takes the area's content itself when it runs.
    if (!m_doc.CanChange(id)) return false;
    m_doc.UndoStack().push(new RemoveAreaCommand(m_doc, id, "Delete"));
    return true;
}

bool StudioEdits::SetHref(int id, const std::string& href) {
    const Area* area = m_doc.Find(id);
    if (!area) return false;
    Area after = *area;
    SetHrefOf(after, href);
    return PushReplace(id, after, "Link text");
}

bool StudioEdits::SetNoHref(int id, bool on) {
    const Area* area = m_doc.Find(id);
    if (!area) return false;
    Area after = *area;
    SetNoHrefOf(after, on);
    return PushReplace(id, after, on ? "No link" : "Link allowed");
}

bool StudioEdits::SetText(int id, std::string_view name, const std::string& text) {
    const Area* area = m_doc.Find(id);
    if (!area) return false;
    Area after = *area;
    // An empty text removes the attribute, so an attribute with an empty value cannot be set
    // through here.
    if (text.empty())
        after.Remove(name);
    else
        after.Set(name, text);
    return Replace(id, std::move(after), WhatSets(name));
}

// Adds what it can as a single undo step and returns how many areas went in; 0 also when no store
// is open or the picture has no title.
int StudioEdits::ImportAreas(const std::vector<Area>& areas, std::vector<std::string>* notes) {
    if (!m_doc.Store() || m_doc.Title().empty()) return 0;
    auto macro = std::make_unique<QUndoCommand>("Import image map");
    // Read once, before anything is inserted. Starting from 5, with the second of three areas
    // refused, the others get 5 and 6: the index moves on only for areas taken, which keeps their
    // order without gaps.
    std::size_t index = m_doc.InsertionPoint();
    int added = 0;
    // By reason, each said once with its count.
    std::map<std::string, int> refused;
    for (Area area : areas) {
        area.origin = {};
        if (const std::string why = m_doc.Store()->WhyNotTaken(area); !why.empty()) {
            ++refused[why];
            continue;
        }
        // Left out without a note; only the store's refusals are counted in refused.
        if (!Drawable(area, m_doc.MostPoints())) continue;
        // The parent owns the new command, so the pointer need not be kept. Nothing is inserted
        // yet: the children run in this order when the parent is pushed, and are undone in
        // reverse.
        new InsertAreaCommand(m_doc, index++, m_doc.NewId(), std::move(area), {}, macro.get());
        ++added;
    }
    if (notes)
        for (const auto& [why, count] : refused)
            notes->push_back(std::to_string(count) + " area(s) left out: " + why + ".");
    // With nothing added the macro is not pushed and goes with its unique_ptr, so no empty step
    // appears. Otherwise release hands it to the stack, which owns it from then on.
    if (added > 0) m_doc.UndoStack().push(macro.release());
    return added;
}
