#pragma once
// Where a document's areas live: the files it reads them from and saves
// them to (the editors' record files today, a web page next). The document
// holds the areas and their history; a store reads, says what it can take
// and what a save would lose, and writes. Areas are told apart by ids the
// document gives them, stable for the document's life.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "imagemap/area.h"

// One area a save would not keep whole: its place in the list (from 0) and
// what goes, one phrase each ("a circle", "the title").
struct AreaLoss {
    std::size_t index = 0;
    std::vector<std::string> lost;
};

// What changed among a document's areas since its last save (or since they
// were read), for a store that looks at those alone.
struct ChangesSinceSave {
    struct Change {
        // Came into the list since: added, or back by an undo or a restack.
        bool cameIn = false;
        // As it was when it last left the list.
        std::optional<Area> removed;
    };
    // Each area inserted, removed or replaced since, by id.
    std::unordered_map<int, Change> ids;
    // The ids in the document's order before the first of these changes.
    std::vector<int> orderBefore;
    // An id's place in the areas now; none when it is not among them.
    std::function<std::optional<std::size_t>(int id)> indexOf;
};

class AreaStore {
   public:
    virtual ~AreaStore() = default;

    // Areas read, in the store's order, after those told before; during
    // Start for what is read at once, later for what is read in the
    // background.
    std::function<void(std::vector<Area> areas)> onAreas;
    // After areas came in from the background and when that reading ended.
    std::function<void()> onLoaded;
    // Asked, with the question to show, before a save writes into a file
    // that was deleted or replaced under its name; true writes it afresh.
    // Unset, such a save fails.
    std::function<bool(const std::string& question)> askToRenew;

    // Reads; what is read at once comes through onAreas before it returns.
    virtual void Start() = 0;
    // The picture the areas are of, by its file name.
    virtual const std::string& Title() const = 0;
    // Sentences for the user: files in use, unreadable, damaged.
    virtual const std::vector<std::string>& Notes() const = 0;
    // What the last saves did that the user must hear of, once.
    virtual std::vector<std::string> TakeSaveNotes() = 0;

    virtual bool IsLoading() const = 0;
    // Of what is read in the background: how far, and how far to go.
    virtual std::uint64_t Loaded() const = 0;
    virtual std::uint64_t ToLoad() const = 0;
    // What was read stays, read-only, with a note.
    virtual void CancelLoading() = 0;
    // Test seam: a reading in the background waits before the block that
    // holds this record until it is moved or taken away.
    virtual void HoldLoadingAt(std::optional<std::uint32_t> record) = 0;

    // Empty when everything may change; else what may not, for the
    // window's title ("read-only", "rectangles read-only").
    virtual std::string ReadOnlyNote() const = 0;
    // Whether the area with this id, as it is now, may change or go.
    virtual bool CanChange(const Area& area, int id) const = 0;
    // Empty when a new area like this one may be added; else why not, as
    // a note says it ("their file is in use by another program").
    virtual std::string WhyNotTaken(const Area& area) const = 0;
    // The most points a polygon may have here.
    virtual std::size_t MostPoints() const = 0;
    // The most bytes of a link a save keeps whole; none without a limit.
    virtual std::optional<std::size_t> LinkLimit() const = 0;
    // Where the area lives, for the list ("12", "new").
    virtual std::string PlaceOf(const Area& area, int id) const = 0;

    // What saving these areas (ids alongside) would lose, area by area.
    virtual std::vector<AreaLoss> WhatASaveLoses(const std::vector<Area>& areas,
                                                 const std::vector<int>& ids) const = 0;
    // The question that asks the user before such a save.
    virtual std::string LossQuestion(const std::vector<AreaLoss>& losses) const = 0;
    // False, with the reason, when a file failed; what was written before
    // stays written.
    virtual bool Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) = 0;
    // The same two, told what changed since the last save; a store that
    // keeps what it wrote may look at the changed areas alone.
    virtual std::vector<AreaLoss> WhatSavingLoses(const std::vector<Area>& areas, const std::vector<int>& ids,
                                                  const ChangesSinceSave&) const {
        return WhatASaveLoses(areas, ids);
    }
    virtual bool SaveChanges(const std::vector<Area>& areas, const std::vector<int>& ids,
                             const ChangesSinceSave&, std::string* error) {
        return Save(areas, ids, error);
    }
};
