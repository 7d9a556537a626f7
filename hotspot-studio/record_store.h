#pragma once
// One picture's areas in both editors' files in the picture's folder
// ("IMAGLINK.DAT" rectangles, "POLYHOTS.DAT" polygons), held as the editors
// hold them and saved as they save: changed records rewritten in place,
// new ones into the first free record or at the end, removed ones with the
// deletion mark. Records of other pictures are never read nor written, and
// an area whose record it came from is unchanged goes back byte for byte.
#include <QObject>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "area_store.h"
#include "hotspot_records.h"
#include "record_loader.h"
#include "suite/hotspots/record_file.h"

// A file this small is read in the open itself: a few blocks, over before
// a progress bar could show.
constexpr std::uint64_t kReadAtOnceBytes = std::uint64_t{1} << 20;

class RecordStore final : public AreaStore {
   public:
    // largeInBackground: a file larger than kReadAtOnceBytes, and the one
    // after it, is read on a thread of its own, so that the window stays
    // live; its areas come in through this thread's event loop. Until its
    // reading ends its kind cannot change and a save passes it by.
    enum class Reading { inTheOpen, largeInBackground };
    RecordStore(const std::filesystem::path& picture, Reading how);
    // A reading still running is stopped before the files go.
    ~RecordStore() override;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // A file an editor holds is read without a hold and stays read-only; a
    // missing one is created by the first save that needs it.
    void Start() override;
    const std::string& Title() const override { return m_title; }
    const std::vector<std::string>& Notes() const override { return m_notes; }
    std::vector<std::string> TakeSaveNotes() override { return std::exchange(m_saveNotes, {}); }

    bool IsLoading() const override;
    std::uint64_t Loaded() const override;
    std::uint64_t ToLoad() const override;
    void CancelLoading() override;
    void HoldLoadingAt(std::optional<std::uint32_t> record) override;

    std::string ReadOnlyNote() const override;
    bool CanChange(const Area& area, int id) const override;
    std::string WhyNotTaken(const Area& area) const override;
    std::size_t MostPoints() const override { return kPolygonMaxPoints; }
    std::optional<std::size_t> LinkLimit() const override;
    std::string PlaceOf(const Area& area, int id) const override;

    std::vector<AreaLoss> WhatASaveLoses(const std::vector<Area>& areas,
                                         const std::vector<int>& ids) const override;
    std::string LossQuestion(const std::vector<AreaLoss>& losses) const override;
    bool Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) override;
    // A file whose areas kept their order since its last save compares and
    // writes the changed areas' records alone.
    std::vector<AreaLoss> WhatSavingLoses(const std::vector<Area>& areas, const std::vector<int>& ids,
                                          const ChangesSinceSave& changes) const override;
    bool SaveChanges(const std::vector<Area>& areas, const std::vector<int>& ids,
                     const ChangesSinceSave& changes, std::string* error) override;

    const std::filesystem::path& Folder() const { return m_folder; }
    bool IsLoading(HotspotKind kind) const { return SlotOf(kind).loading; }
    bool IsReadOnly(HotspotKind kind) const { return SlotOf(kind).readOnly; }
    // Neither read-only nor still being read.
    bool IsChangeable(HotspotKind kind) const { return !IsReadOnly(kind) && !IsLoading(kind); }

   private:
    struct Slot {
        explicit Slot(HotspotKind k) : kind(k) {}
        HotspotKind kind;
        std::unique_ptr<HotspotRecordFile> file;
        bool readOnly = false;
        // Being read in the background: records [0, loaded) of toLoad are in.
        bool loading = false;
        std::uint32_t loaded = 0;
        std::uint32_t toLoad = 0;
        unsigned damaged = 0;
        // This picture's records as the file holds them now.
        std::map<std::uint32_t, StoredRecord> onDisk;
        // The ids of its areas in the document's order at the last save;
        // none before the first, when the records' own order is the one read.
        std::optional<std::vector<int>> order;
        // Saved by its changes alone last: that order is the document's
        // then, as the next changes tell it (ChangesSinceSave::orderBefore).
        bool orderBeforeChanges = false;
        // Passed by while it was read: its first save after looks at all.
        bool wholeNext = false;
    };
    // Where an area's record is: the one it was read from, or the one a
    // save gave it.
    struct Place {
        HotspotKind kind = HotspotKind::rect;
        std::uint32_t record = 0;
    };
    // An area as the save of one file sees it.
    struct Written {
        std::size_t index;
        int id;
        std::optional<std::uint32_t> record;
        StoredRecord bytes;
    };
    Slot& SlotOf(HotspotKind kind) { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    const Slot& SlotOf(HotspotKind kind) const { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    enum class Read { now, ifLarge, inBackground };
    // A job for the loader when the file is to be read in the background.
    std::optional<RecordLoader::Job> OpenSlot(Slot& slot, Read how);
    std::optional<RecordLoader::Job> ReadSlot(Slot& slot, const CFile& file, std::unique_ptr<CFile> unheld,
                                              Read how);
    void StartLoader(std::vector<RecordLoader::Job> jobs);
    void Keep(Slot& slot, FoundRecords found);
    void NoteDamaged(const Slot& slot);
    void LoadEnded(Slot& slot, const std::string& why);

    std::optional<Place> PlaceOfArea(const Area& area, int id) const;
    // The bytes the area's record is to hold: as read when the area is.
    StoredRecord BytesFor(const Area& area) const;
    Written WrittenFor(const Slot& slot, const Area& area, std::size_t index, int id) const;
    std::vector<Written> WrittenOf(const Slot& slot, const std::vector<Area>& areas,
                                   const std::vector<int>& ids) const;
    bool Changed(const Slot& slot, const Written& w) const;
    // Restacked since: the records' contents change places so that the
    // file holds them in the document's order.
    void FollowOrder(const Slot& slot, std::vector<Written>& mine, const ChangesSinceSave* changes);
    bool LossTaken(const Area& area, int id) const;
    void SaveSlot(Slot& slot, const std::vector<Area>& areas, const std::vector<int>& ids,
                  const ChangesSinceSave* changes);
    bool Saves(const Slot& slot, const Area& area) const;
    // Whether the changes alone can be saved: no area of the file came
    // back into the list, which may have put the records out of order.
    bool ChangesAlone(const Slot& slot, const std::vector<Area>& areas,
                      const ChangesSinceSave& changes) const;
    // What a save of the changes alone writes into one file: found for
    // both files before either is written, which gives ids new places.
    struct ChangesPlan {
        std::vector<std::uint32_t> removed;
        std::vector<Written> mine;
    };
    ChangesPlan PlanChanges(const Slot& slot, const std::vector<Area>& areas,
                            const ChangesSinceSave& changes) const;
    void SaveSlotChanges(Slot& slot, const ChangesPlan& plan);
    std::vector<std::uint32_t> RecordsLeft(const Slot& slot, const std::vector<Area>& areas,
                                           const ChangesSinceSave& changes,
                                           const std::vector<Written>& mine) const;
    void WriteSlot(Slot& slot, const std::vector<std::uint32_t>& removed, const std::vector<Written>& mine);
    bool SaveAll(const std::vector<Area>& areas, const std::vector<int>& ids, const ChangesSinceSave* changes,
                 std::string* error);
    std::optional<AreaLoss> LossOf(const Area& area, int id, std::size_t index) const;
    void TakeLoss(const Area& area, int id);
    void OpenFileToWrite(Slot& slot);
    void RenewOrRefuse(HotspotRecordFile& file);

    std::filesystem::path m_folder;
    std::string m_title;
    Reading m_how;
    std::vector<std::string> m_notes;
    std::vector<std::string> m_saveNotes;
    std::array<Slot, 2> m_slots{Slot(HotspotKind::rect), Slot(HotspotKind::poly)};
    // The records saves gave to new areas, by id.
    std::map<int, Place> m_placed;
    // Areas a save kept less of than they hold, as they were then: the
    // user said yes to that, and is not asked again.
    std::map<int, Area> m_lossesTaken;
    // Where the loader's events are delivered, on the store's thread.
    QObject m_events;
    std::optional<std::uint32_t> m_holdAt;
    std::unique_ptr<RecordLoader> m_loader;
};
