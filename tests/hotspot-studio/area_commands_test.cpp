// Only commands change a document's areas. The compiler checks that no one
// outside the commands reaches the mutators, nor gets the areas to change
// in place; the history checks that commands under one parent are one step.
#include <gtest/gtest.h>

#include <concepts>

#include "hotspot-studio/area_shapes.h"
#include "hotspot-studio/studio_commands.h"
#include "hotspot-studio/studio_edits.h"
#include "tests/support/temp_folder.h"

namespace {

template <class D>
concept InsertsAreas = requires(D& d, Area a) {
    d.InsertArea(std::size_t{0}, 1, a);
};
template <class D>
concept RemovesAreas = requires(D& d, std::size_t* at) {
    d.RemoveArea(1, at);
};
template <class D>
concept ReplacesAreas = requires(D& d, Area a) {
    d.ReplaceArea(1, a);
};
template <class D>
concept TakesAreasIn = requires(D& d, std::vector<Area> a) {
    d.CameIn(a);
};
// Areas to change in place, from a document that is not const.
template <class D>
concept HandsOutChangeableAreas = requires(D& d) {
    { d.Areas() } -> std::same_as<std::vector<Area>&>;
}
|| requires(D& d) {
    { d.Find(1) } -> std::same_as<Area*>;
};
// A command's way into the document, from outside the command.
template <class C>
concept ReachesTheDocument = requires(C& c, Area a) {
    c.Insert(std::size_t{0}, 1, a);
};

// The document's mutators, public: what the concepts must see where they can.
struct Exposed {
    void InsertArea(std::size_t, int, Area);
    Area RemoveArea(int, std::size_t*);
    void ReplaceArea(int, Area);
    void CameIn(std::vector<Area>);
    std::vector<Area>& Areas();
    void Insert(std::size_t, int, Area);
};
static_assert(InsertsAreas<Exposed> && RemovesAreas<Exposed> && ReplacesAreas<Exposed> &&
              TakesAreasIn<Exposed>);
static_assert(HandsOutChangeableAreas<Exposed> && ReachesTheDocument<Exposed>);

static_assert(!InsertsAreas<StudioDocument> && !RemovesAreas<StudioDocument> &&
              !ReplacesAreas<StudioDocument>);
static_assert(!TakesAreasIn<StudioDocument>);
static_assert(!HandsOutChangeableAreas<StudioDocument>);
static_assert(!ReachesTheDocument<InsertAreaCommand> && !ReachesTheDocument<ReplaceAreaCommand>);

Area Rectangle(CRect r, const std::string& link) {
    Area area = NewArea(AreaShape::rect, link);
    SetRectOf(area, r);
    return area;
}

TEST(AreaCommandsTest, CommandsUnderOneParentAreOneStepDoneAndUndoneInTurn) {
    TempFolder folder;
    StudioDocument doc;
    doc.Open(folder.Path() / "pic.bmp");
    const int kept = StudioEdits(doc).AddRectangle({0, 0, 10, 10}, "kept.html");
    const int gone = StudioEdits(doc).AddRectangle({20, 0, 30, 10}, "gone.html");
    const std::vector<Area> before = doc.Areas();
    const Area added = Rectangle({40, 0, 50, 10}, "added.html");
    Area changed = *doc.Find(kept);
    SetHrefOf(changed, "changed.html");

    auto macro = std::make_unique<QUndoCommand>("Several");
    new InsertAreaCommand(doc, 0, 1000, added, {}, macro.get());
    new ReplaceAreaCommand(doc, kept, *doc.Find(kept), changed, {}, macro.get());
    new RemoveAreaCommand(doc, gone, {}, macro.get());
    const int steps = doc.UndoStack().count();
    doc.UndoStack().push(macro.release());
    EXPECT_EQ(doc.UndoStack().count(), steps + 1);
    const std::vector<Area> after = {added, changed};
    EXPECT_EQ(doc.Areas(), after);
    EXPECT_EQ(doc.IdAt(0), 1000);
    EXPECT_EQ(doc.Find(gone), nullptr);

    doc.UndoStack().undo();
    EXPECT_EQ(doc.Areas(), before) << "undone in the reverse order, each at its place";
    EXPECT_EQ(doc.IdAt(1), gone);
    doc.UndoStack().redo();
    EXPECT_EQ(doc.Areas(), after);
}

}  // namespace
