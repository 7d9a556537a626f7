#pragma once
// The hotspots of one picture from both editors' files in the picture's
// folder, every change an undoable command, saved record by record as the
// editors save: changed records rewritten in place, new ones into the first
// free record or at the end, removed ones with the deletion mark. Records
// of other pictures are never read into the document and never written.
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
    // Lets both files go; the document is empty.
    void Close();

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
        // This picture's records as the file holds them now.
        std::map<std::uint32_t, StoredRecord> onDisk;
    };
    Slot& SlotOf(HotspotKind kind) { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    const Slot& SlotOf(HotspotKind kind) const { return m_slots[kind == HotspotKind::rect ? 0 : 1]; }
    void OpenSlot(Slot& slot);
    // read(n, buffer) gives the bytes read of record n.
    void ReadRecords(Slot& slot, std::uint32_t count,
                     const std::function<unsigned(std::uint32_t, std::uint8_t*)>& read);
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
};
