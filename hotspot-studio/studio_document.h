#pragma once
// The hotspots of one picture from both editors' files in the picture's
// folder, every change an undoable command, saved record by record as the
// editors save: changed records rewritten in place, new ones into the first
// free record or at the end, removed ones with the deletion mark. Records
// of other pictures are never read into the document and never written.
#include <QObject>
#include <QUndoStack>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hotspot_records.h"
#include "html_map_import.h"
#include "platform/gdi/geometry.h"
#include "record_loader.h"
#include "suite/hotspots/record_file.h"

struct StudioHotspot {
    // Stable for the document's life, unlike positions in the list.
    int id = 0;
    HotspotKind kind = HotspotKind::rect;
    // Its record in the file, once it has one.
    std::optional<std::uint32_t> record;
    StoredRecord bytes;

    CRect Rect() const { return RecordRect(bytes); }
    std::vector<CPoint> Points() const { return RecordPoints(bytes); }
    std::string Link() const { return RecordLink(bytes); }
    // The smallest rectangle holding the shape, ordered.
    CRect Bounds() const;
    bool Hits(CPoint p) const;
    // Its bytes with the shape moved; none when a corner would leave the
    // range a record holds.
    std::optional<StoredRecord> MovedBytes(int dx, int dy) const;
};

// A file this small is read in the open itself: a few blocks, over before
// a progress bar could show.
constexpr std::uint64_t kReadAtOnceBytes = std::uint64_t{1} << 20;

class StudioDocument {
   public:
    StudioDocument();
    ~StudioDocument();
    StudioDocument(const StudioDocument&) = delete;
    StudioDocument& operator=(const StudioDocument&) = delete;

    // Reads the picture's hotspots and holds both files as the editors do.
    // A file an editor holds is read without a hold and stays read-only; a
    // missing one is created by the first save that needs it.
    void Open(const std::filesystem::path& picture);
    // As Open, but a file larger than kReadAtOnceBytes, and the one after
    // it, is read on a thread of its own, so that the window stays live. Its
    // hotspots come in through this thread's event loop as they are read,
    // after those already there; until its reading ends its kind cannot
    // change and a save passes it by.
    void OpenInBackground(const std::filesystem::path& picture);
    // Lets both files go; the document is empty. A reading still running
    // is stopped first.
    void Close();

    // Whether the kind's file, or either, is still being read.
    bool IsLoading(HotspotKind kind) const;
    bool IsLoading() const;
    // Records read and records to read of the files read in the background.
    std::uint64_t RecordsLoaded() const;
    std::uint64_t RecordsToLoad() const;
    // Stops the reading: the hotspots read so far stay, read-only, with a
    // note, so that no save writes into a file not read to its end.
    void CancelLoading();
    // After hotspots came in and when a reading ended.
    std::function<void()> onLoaded;
    // Test seam: a reading in the background waits before the block that
    // holds this record until it is moved or taken away.
    void HoldLoadingAt(std::optional<std::uint32_t> record);

    const std::string& Title() const { return m_title; }
    const std::filesystem::path& Folder() const { return m_folder; }
    const std::vector<StudioHotspot>& Hotspots() const { return m_hotspots; }
    const StudioHotspot* Find(int id) const;
    // Sentences for the user: files in use, unreadable, damaged records.
    const std::vector<std::string>& Notes() const { return m_notes; }
    // What the last saves did that the user must hear of (a torn piece
    // kept beside a file), once.
    std::vector<std::string> TakeSaveNotes() { return std::exchange(m_saveNotes, {}); }
    bool IsReadOnly(HotspotKind kind) const;
    // Neither read-only nor still being read.
    bool IsChangeable(HotspotKind kind) const { return !IsReadOnly(kind) && !IsLoading(kind); }
    bool IsModified() const { return !m_undo.isClean(); }
    QUndoStack& UndoStack() { return m_undo; }

    // The topmost hotspot under p (the last drawn), or 0.
    int HitTest(CPoint p) const;

    // Each pushes one command, or refuses (0 or false) when the change would
    // change nothing, break the record's rules or touch a read-only file.
    int AddRectangle(const CRect& rect, const std::string& link = {});
    int AddPolygon(const std::vector<CPoint>& points, const std::string& link = {});
    bool Move(int id, int dx, int dy);
    bool SetRect(int id, const CRect& rect);
    bool MoveVertex(int id, int index, CPoint to);
    // The new vertex becomes number `index`, on the edge that ended there.
    bool InsertVertex(int id, int index, CPoint at);
    bool DeleteVertex(int id, int index);
    bool Delete(int id);
    // Cut to the 127 bytes a record holds.
    bool SetLink(int id, const std::string& link);

    // All areas in one command; those of a read-only file are left out with
    // a note. Returns how many were added.
    int ImportAreas(const std::vector<ImportedArea>& areas, std::vector<std::string>* notes);

    // False, with the reason, when a file failed; what was written before
    // stays written.
    bool Save(std::string* error);
    // Asked, with the question to show, before a save writes into a file
    // that was deleted or replaced under its name; true writes a new one
    // there with every record it held. Unset, such a save fails.
    std::function<bool(const std::string& question)> askToRenew;

    // For the commands: changes without a history of their own.
    void InsertHotspot(std::size_t index, StudioHotspot hotspot);
    StudioHotspot RemoveHotspot(int id, std::size_t* index);
    void ReplaceBytes(int id, const StoredRecord& bytes);
    // A new hotspot of this picture, not yet in the list.
    StudioHotspot MakeHotspot(HotspotKind kind);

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
    };
    Slot& SlotOf(HotspotKind kind) { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    const Slot& SlotOf(HotspotKind kind) const { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    enum class Reading { now, ifLarge, inBackground };
    void OpenAll(const std::filesystem::path& picture, bool background);
    // A job for the loader when the file is to be read in the background.
    std::optional<RecordLoader::Job> OpenSlot(Slot& slot, Reading how);
    std::optional<RecordLoader::Job> ReadSlot(Slot& slot, const CFile& file, std::unique_ptr<CFile> unheld,
                                              Reading how);
    void Keep(Slot& slot, FoundRecords found);
    void NoteDamaged(const Slot& slot);
    void LoadEnded(Slot& slot, const std::string& why);
    void SaveSlot(Slot& slot);
    void RenewOrRefuse(HotspotRecordFile& file);
    StudioHotspot* FindMutable(int id);
    bool Editable(int id) const;
    bool PushReplace(int id, StoredRecord bytes, const char* what);

    std::filesystem::path m_folder;
    std::string m_title;
    std::vector<StudioHotspot> m_hotspots;
    std::vector<std::string> m_notes;
    std::vector<std::string> m_saveNotes;
    std::array<Slot, 2> m_slots{Slot(HotspotKind::rect), Slot(HotspotKind::poly)};
    int m_nextId = 1;
    QUndoStack m_undo;
    // Where the loader's events are delivered, on the document's thread.
    QObject m_events;
    std::optional<std::uint32_t> m_holdAt;
    std::unique_ptr<RecordLoader> m_loader;
};
