#pragma once
// One picture's areas in their order, each with an id stable for the
// document's life, from the store behind them (the editors' record files
// today). Every change is a command on the undo stack: the areas change
// only through the commands of studio_commands, which alone reach the
// mutators. The document makes no command itself: the changes by name are
// StudioEdits', which make them and push them here.
#include <QUndoStack>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "area_index.h"
#include "area_store.h"
#include "imagemap/area.h"
#include "platform/gdi/geometry.h"

class AreaCommand;
class RecordStore;

class StudioDocument {
   public:
    StudioDocument();
    ~StudioDocument();
    StudioDocument(const StudioDocument&) = delete;
    StudioDocument& operator=(const StudioDocument&) = delete;

    // Lets what was open go and reads the store's areas; what the store
    // reads in the background comes in through this thread's event loop,
    // after those already there.
    void Open(std::unique_ptr<AreaStore> store);
    // The picture's record files, read in the open.
    void Open(const std::filesystem::path& picture);
    // The same, a large file read in the background (RecordStore).
    void OpenInBackground(const std::filesystem::path& picture);
    // Lets the store go; the document is empty. A reading still running
    // is stopped first.
    void Close();

    const std::vector<Area>& Areas() const { return m_areas; }
    int IdAt(std::size_t index) const { return m_ids[index]; }
    std::optional<std::size_t> IndexOf(int id) const;
    const Area* Find(int id) const;
    // The area a browser follows at p: the first in the list that p hits,
    // a `default` only where no other is; 0 for none.
    int HitTest(CPoint p) const;
    // The ids of the areas that may meet r (inclusive corners), a
    // `default` always among them; each once, in no order.
    std::vector<int> AreasMeeting(const CRect& r) const;
    // The `default` areas' ids, found without a walk over the others.
    std::vector<int> DefaultIds() const;

    // The store behind the areas; none while nothing is open.
    const AreaStore* Store() const { return m_store.get(); }
    // The record files behind the areas, when they are.
    const RecordStore* Records() const;
    const std::string& Title() const;
    const std::vector<std::string>& Notes() const;
    std::vector<std::string> TakeSaveNotes();
    bool IsLoading() const;
    std::uint64_t RecordsLoaded() const;
    std::uint64_t RecordsToLoad() const;
    void CancelLoading();
    // After areas came in and when a reading ended.
    std::function<void()> onLoaded;
    // Where the areas the reading handed over last begin; those after it
    // came in with them.
    std::size_t CameInFrom() const { return m_cameInFrom; }
    // Test seam, handed to each store opened from then on (AreaStore).
    void HoldLoadingAt(std::optional<std::uint32_t> record);
    std::string ReadOnlyNote() const;
    bool CanChange(int id) const;
    std::string PlaceOf(int id) const;
    std::optional<std::size_t> LinkLimit() const;
    std::size_t MostPoints() const;

    // What changed since the views last asked: the areas, the bounds they
    // left and took, whether rows came or went; past a few thousand, all.
    struct Touched {
        std::vector<int> ids;
        std::vector<CRect> bounds;
        // A `default` spans the picture.
        bool everywhere = false;
        bool rows = false;
        bool all = false;
    };
    Touched TakeTouched() { return std::exchange(m_touched, {}); }

    bool IsModified() const { return !m_undo.isClean(); }
    QUndoStack& UndoStack() { return m_undo; }

    // An id no area has had in this document, for an area a command will add.
    int NewId() { return m_nextId++; }
    const std::vector<int>& Ids() const { return m_ids; }
    // Where a new area goes: before the `default` areas at the end.
    std::size_t InsertionPoint() const;

    // Asks askToLose first when the store cannot hold all of the areas;
    // false, with the reason (none when the user said no), when nothing or
    // not all was written.
    bool Save(std::string* error);
    std::function<bool(const std::string& question)> askToLose;
    // Handed to the store (AreaStore::askToRenew).
    std::function<bool(const std::string& question)> askToRenew;

    // An area with its id and its place in the list.
    struct PlacedArea {
        std::size_t index;
        int id;
        Area area;
    };

   private:
    // The commands' way in (studio_commands.h); no other.
    friend class AreaCommand;
    void InsertArea(std::size_t index, int id, Area area);
    Area RemoveArea(int id, std::size_t* index);
    void ReplaceArea(int id, Area area);
    // Several at once, each in one pass over the list: one at a time, each
    // moved the places of all after it, and a hundred thousand took hours.
    // Removed come back in the order of their places, which InsertAreas
    // takes as the places they are to have.
    std::vector<PlacedArea> RemoveAreas(const std::vector<int>& ids);
    void InsertAreas(std::vector<PlacedArea> placed);
    // Every id of the list, in its new order.
    void ApplyOrder(const std::vector<int>& order);
    void PlaceEveryId();

    // Read by the store: after the rest, outside the history.
    void CameIn(std::vector<Area> areas);
    // Kept for the next save: the store looks at what changed alone.
    void Changing(int id, bool cameIn, const Area* removed);
    void Touch(int id, const Area& area, bool row);

    std::vector<Area> m_areas;
    // Alongside m_areas.
    std::vector<int> m_ids;
    // Every id's index; an entry an insert or removal before it moved is
    // set right, with all the others, by the lookup that finds it wrong.
    mutable std::unordered_map<int, std::size_t> m_indexOf;
    AreaIndex m_where;
    int m_nextId = 1;
    std::unique_ptr<AreaStore> m_store;
    std::optional<std::uint32_t> m_holdAt;
    // What changed since the last save or the open.
    ChangesSinceSave m_changes;
    Touched m_touched;
    std::size_t m_cameInFrom = 0;
    QUndoStack m_undo;
};
