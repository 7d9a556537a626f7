#include "studio_document.h"

#include <algorithm>
#include <climits>

#include "hotspot_hits.h"
#include "platform/core/file.h"
#include "studio_commands.h"
#include "suite/hotspots/file_notices.h"
#include "suite/hotspots/record_text.h"

CRect StudioHotspot::Bounds() const {
    if (kind == HotspotKind::rect) {
        return Rect().NormalizeRect();
    }
    CRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (CPoint p : Points()) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box.left > box.right ? CRect{} : box;
}

bool StudioHotspot::Hits(CPoint p) const {
    return kind == HotspotKind::rect ? RectHits(Rect(), p) : PolygonHits(Points(), p);
}

namespace {
// Compared, not subtracted: the sides of a stored rectangle may lie 32 bits apart.
bool HasNoInside(const CRect& r) { return r.left == r.right || r.top == r.bottom; }

bool Shift(std::int32_t& v, int d) {
    const std::int64_t moved = std::int64_t{v} + d;
    if (moved < INT32_MIN || moved > INT32_MAX) return false;
    v = static_cast<std::int32_t>(moved);
    return true;
}
}  // namespace

std::optional<StoredRecord> StudioHotspot::MovedBytes(int dx, int dy) const {
    StoredRecord moved = bytes;
    if (kind == HotspotKind::rect) {
        CRect r = Rect();
        if (!Shift(r.left, dx) || !Shift(r.right, dx) || !Shift(r.top, dy) || !Shift(r.bottom, dy)) return {};
        SetRecordRect(moved, r);
    } else {
        std::vector<CPoint> points = Points();
        for (CPoint& p : points)
            if (!Shift(p.x, dx) || !Shift(p.y, dy)) return {};
        SetRecordPoints(moved, points);
    }
    return moved;
}

StudioDocument::StudioDocument() = default;

// The reading stops before the files it reads are let go.
StudioDocument::~StudioDocument() { m_loader.reset(); }

void StudioDocument::Close() {
    m_loader.reset();
    m_undo.clear();
    m_hotspots.clear();
    m_notes.clear();
    for (Slot& slot : m_slots) {
        slot.file.reset();
        slot.readOnly = false;
        slot.loading = false;
        slot.loaded = slot.toLoad = 0;
        slot.damaged = 0;
        slot.onDisk.clear();
    }
    m_title.clear();
    m_folder.clear();
}

void StudioDocument::Open(const std::filesystem::path& picture) { OpenAll(picture, false); }

void StudioDocument::OpenInBackground(const std::filesystem::path& picture) { OpenAll(picture, true); }

void StudioDocument::OpenAll(const std::filesystem::path& picture, bool background) {
    Close();
    m_folder = picture.parent_path();
    m_title = picture.filename().string();
    std::vector<RecordLoader::Job> jobs;
    for (Slot& slot : m_slots) {
        // Once a file goes to the background, those after it follow: the
        // hotspots keep the order a reading in the open gives them.
        const Reading how = !background    ? Reading::now
                            : jobs.empty() ? Reading::ifLarge
                                           : Reading::inBackground;
        if (std::optional<RecordLoader::Job> job = OpenSlot(slot, how)) jobs.push_back(std::move(*job));
    }
    if (jobs.empty()) return;
    RecordLoader::Events events;
    events.found = [this](HotspotKind kind, FoundRecords found, std::uint32_t next) {
        Slot& slot = SlotOf(kind);
        Keep(slot, std::move(found));
        slot.loaded = next;
        if (onLoaded) onLoaded();
    };
    events.ended = [this](HotspotKind kind, std::uint32_t next, const std::string& error) {
        Slot& slot = SlotOf(kind);
        slot.loaded = next;
        LoadEnded(slot, error);
        if (onLoaded) onLoaded();
    };
    m_loader = std::make_unique<RecordLoader>(std::move(jobs), CutToRecordText(m_title), m_events,
                                              std::move(events), m_holdAt);
}

std::optional<RecordLoader::Job> StudioDocument::OpenSlot(Slot& slot, Reading how) {
    const std::string path = (m_folder / RecordFileName(slot.kind)).string();
    const unsigned size = RecordSizeOf(slot.kind);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return {};
    auto file = std::make_unique<HotspotRecordFile>(size);
    CFileException error;
    if (file->Open(path, &error)) {
        slot.file = std::move(file);
        return ReadSlot(slot, slot.file->File(), nullptr, how);
    }
    slot.readOnly = true;
    if (error.m_cause != CFileException::sharingViolation) {
        m_notes.push_back(error.GetErrorMessage() + " Its hotspots cannot be shown or changed.");
        return {};
    }
    m_notes.push_back(std::string(RecordFileName(slot.kind)) +
                      " is in use by another program: its hotspots are shown read-only.");
    // Without a lock of our own: the editor holding the file keeps every other lock out.
    try {
        auto reader = std::make_unique<CFile>(path, CFile::modeRead | CFile::shareDenyNone);
        const CFile& unheld = *reader;
        return ReadSlot(slot, unheld, std::move(reader), how);
    } catch (const CFileException& e) {
        m_notes.push_back(e.GetErrorMessage());
    }
    return {};
}

std::optional<RecordLoader::Job> StudioDocument::ReadSlot(Slot& slot, const CFile& file,
                                                          std::unique_ptr<CFile> unheld, Reading how) {
    const unsigned size = RecordSizeOf(slot.kind);
    FoundRecords found;
    try {
        const auto count =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(file.GetLength() / size, UINT32_MAX));
        if (how == Reading::inBackground ||
            (how == Reading::ifLarge && std::uint64_t{count} * size > kReadAtOnceBytes)) {
            slot.loading = true;
            slot.toLoad = count;
            return RecordLoader::Job{slot.kind, &file, std::move(unheld), count};
        }
        RecordBlockReader reader(file, size);
        FindPictureRecords(reader, slot.kind, CutToRecordText(m_title), 0, count, found);
    } catch (const CFileException& e) {
        Keep(slot, std::move(found));
        m_notes.push_back(e.GetErrorMessage());
        return {};
    }
    Keep(slot, std::move(found));
    NoteDamaged(slot);
    return {};
}

void StudioDocument::Keep(Slot& slot, FoundRecords found) {
    slot.damaged += found.damaged;
    for (auto& [n, bytes] : found.records) {
        slot.onDisk[n] = bytes;
        m_hotspots.push_back({m_nextId++, slot.kind, n, std::move(bytes)});
    }
}

void StudioDocument::NoteDamaged(const Slot& slot) {
    if (slot.damaged > 0)
        m_notes.push_back(std::to_string(slot.damaged) +
                          " polygon record(s) of this picture have an unusable point count and are left as "
                          "they are.");
}

// A file not read to its end may hold records of the picture that are not
// shown: its kind stays read-only, so no save marks or fills a record
// beside them unseen.
void StudioDocument::LoadEnded(Slot& slot, const std::string& why) {
    slot.loading = false;
    NoteDamaged(slot);
    if (why.empty()) return;
    slot.readOnly = true;
    const char* shown = slot.kind == HotspotKind::rect ? "rectangles" : "polygons";
    m_notes.push_back(why + " " + RecordFileName(slot.kind) + " was read up to record " +
                      std::to_string(slot.loaded) + " of " + std::to_string(slot.toLoad) + ": the " + shown +
                      " shown are those read, read-only, and no save writes into the file. Open the picture "
                      "again to change them.");
}

bool StudioDocument::IsLoading(HotspotKind kind) const { return SlotOf(kind).loading; }

bool StudioDocument::IsLoading() const {
    return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.loading; });
}

std::uint64_t StudioDocument::RecordsLoaded() const {
    std::uint64_t loaded = 0;
    for (const Slot& slot : m_slots) loaded += slot.loaded;
    return loaded;
}

std::uint64_t StudioDocument::RecordsToLoad() const {
    std::uint64_t total = 0;
    for (const Slot& slot : m_slots) total += slot.toLoad;
    return total;
}

void StudioDocument::CancelLoading() {
    if (!IsLoading()) return;
    // Stopped and waited for; what it read but had not handed over is
    // dropped, so the note counts what is shown.
    m_loader.reset();
    for (Slot& slot : m_slots)
        if (slot.loading) LoadEnded(slot, "The reading was cancelled.");
    if (onLoaded) onLoaded();
}

void StudioDocument::HoldLoadingAt(std::optional<std::uint32_t> record) {
    m_holdAt = record;
    if (m_loader) m_loader->HoldAt(record);
}

bool StudioDocument::IsReadOnly(HotspotKind kind) const { return SlotOf(kind).readOnly; }

const StudioHotspot* StudioDocument::Find(int id) const {
    auto it = std::find_if(m_hotspots.begin(), m_hotspots.end(), [id](const auto& h) { return h.id == id; });
    return it == m_hotspots.end() ? nullptr : &*it;
}

StudioHotspot* StudioDocument::FindMutable(int id) { return const_cast<StudioHotspot*>(Find(id)); }

int StudioDocument::HitTest(CPoint p) const {
    for (auto it = m_hotspots.rbegin(); it != m_hotspots.rend(); ++it)
        if (it->Hits(p)) return it->id;
    return 0;
}

StudioHotspot StudioDocument::MakeHotspot(HotspotKind kind) {
    return {m_nextId++, kind, std::nullopt, NewRecord(kind, m_title)};
}

void StudioDocument::InsertHotspot(std::size_t index, StudioHotspot hotspot) {
    index = std::min(index, m_hotspots.size());
    m_hotspots.insert(m_hotspots.begin() + static_cast<std::ptrdiff_t>(index), std::move(hotspot));
}

StudioHotspot StudioDocument::RemoveHotspot(int id, std::size_t* index) {
    auto it = std::find_if(m_hotspots.begin(), m_hotspots.end(), [id](const auto& h) { return h.id == id; });
    if (it == m_hotspots.end()) return {};
    if (index) *index = static_cast<std::size_t>(it - m_hotspots.begin());
    StudioHotspot removed = std::move(*it);
    m_hotspots.erase(it);
    return removed;
}

void StudioDocument::ReplaceBytes(int id, const StoredRecord& bytes) {
    if (StudioHotspot* h = FindMutable(id)) h->bytes = bytes;
}

bool StudioDocument::Editable(int id) const {
    const StudioHotspot* h = Find(id);
    return h && IsChangeable(h->kind);
}

bool StudioDocument::PushReplace(int id, StoredRecord bytes, const char* what) {
    const StudioHotspot* h = Find(id);
    if (!h || !IsChangeable(h->kind) || bytes == h->bytes) return false;
    m_undo.push(new ReplaceRecordCommand(*this, id, h->bytes, std::move(bytes), QString::fromUtf8(what)));
    return true;
}

int StudioDocument::AddRectangle(const CRect& rect, const std::string& link) {
    if (!IsChangeable(HotspotKind::rect) || m_title.empty() || HasNoInside(rect)) return 0;
    StudioHotspot h = MakeHotspot(HotspotKind::rect);
    // Ordered, so that the editors' hit test finds it.
    SetRecordRect(h.bytes, rect.NormalizeRect());
    SetRecordLink(h.bytes, link);
    const int id = h.id;
    m_undo.push(new InsertHotspotCommand(*this, m_hotspots.size(), std::move(h), "Add rectangle"));
    return id;
}

int StudioDocument::AddPolygon(const std::vector<CPoint>& points, const std::string& link) {
    if (!IsChangeable(HotspotKind::poly) || m_title.empty() || points.size() < kPolygonMinPoints ||
        points.size() > kPolygonMaxPoints)
        return 0;
    StudioHotspot h = MakeHotspot(HotspotKind::poly);
    SetRecordPoints(h.bytes, points);
    SetRecordLink(h.bytes, link);
    const int id = h.id;
    m_undo.push(new InsertHotspotCommand(*this, m_hotspots.size(), std::move(h), "Add polygon"));
    return id;
}

bool StudioDocument::Move(int id, int dx, int dy) {
    const StudioHotspot* h = Find(id);
    if (!h || (dx == 0 && dy == 0)) return false;
    std::optional<StoredRecord> bytes = h->MovedBytes(dx, dy);
    return bytes && PushReplace(id, std::move(*bytes), "Move");
}

bool StudioDocument::SetRect(int id, const CRect& rect) {
    const StudioHotspot* h = Find(id);
    if (!h || h->kind != HotspotKind::rect || HasNoInside(rect)) return false;
    StoredRecord bytes = h->bytes;
    SetRecordRect(bytes, rect.NormalizeRect());
    return PushReplace(id, std::move(bytes), "Resize");
}

bool StudioDocument::MoveVertex(int id, int index, CPoint to) {
    const StudioHotspot* h = Find(id);
    if (!h || h->kind != HotspotKind::poly) return false;
    std::vector<CPoint> points = h->Points();
    if (index < 0 || index >= static_cast<int>(points.size())) return false;
    points[index] = to;
    StoredRecord bytes = h->bytes;
    SetRecordPoints(bytes, points);
    return PushReplace(id, std::move(bytes), "Move vertex");
}

bool StudioDocument::InsertVertex(int id, int index, CPoint at) {
    const StudioHotspot* h = Find(id);
    if (!h || h->kind != HotspotKind::poly) return false;
    std::vector<CPoint> points = h->Points();
    if (index < 0 || index > static_cast<int>(points.size()) || points.size() >= kPolygonMaxPoints)
        return false;
    points.insert(points.begin() + index, at);
    StoredRecord bytes = h->bytes;
    SetRecordPoints(bytes, points);
    return PushReplace(id, std::move(bytes), "Insert vertex");
}

bool StudioDocument::DeleteVertex(int id, int index) {
    const StudioHotspot* h = Find(id);
    if (!h || h->kind != HotspotKind::poly) return false;
    std::vector<CPoint> points = h->Points();
    if (index < 0 || index >= static_cast<int>(points.size()) || points.size() <= kPolygonMinPoints)
        return false;
    points.erase(points.begin() + index);
    StoredRecord bytes = h->bytes;
    SetRecordPoints(bytes, points);
    return PushReplace(id, std::move(bytes), "Delete vertex");
}

bool StudioDocument::Delete(int id) {
    if (!Editable(id)) return false;
    m_undo.push(new RemoveHotspotCommand(*this, id, "Delete"));
    return true;
}

bool StudioDocument::SetLink(int id, const std::string& link) {
    const StudioHotspot* h = Find(id);
    if (!h) return false;
    StoredRecord bytes = h->bytes;
    SetRecordLink(bytes, link);
    return PushReplace(id, std::move(bytes), "Link text");
}

int StudioDocument::ImportAreas(const std::vector<ImportedArea>& areas, std::vector<std::string>* notes) {
    if (m_title.empty()) return 0;
    auto macro = std::make_unique<QUndoCommand>("Import image map");
    std::size_t index = m_hotspots.size();
    int added = 0, refused = 0, unread = 0;
    for (const ImportedArea& area : areas) {
        if (IsReadOnly(area.kind)) {
            ++refused;
            continue;
        }
        if (IsLoading(area.kind)) {
            ++unread;
            continue;
        }
        StudioHotspot h = MakeHotspot(area.kind);
        if (area.kind == HotspotKind::rect)
            SetRecordRect(h.bytes, area.rect);
        else
            SetRecordPoints(h.bytes, area.points);
        SetRecordLink(h.bytes, area.link);
        if (notes && h.Link() != area.link)
            notes->push_back("The link \"" + area.link + "\" is longer than a record holds; it was cut.");
        new InsertHotspotCommand(*this, index++, std::move(h), {}, macro.get());
        ++added;
    }
    if (refused > 0 && notes)
        notes->push_back(std::to_string(refused) +
                         " area(s) left out: their file is in use by another program.");
    if (unread > 0 && notes)
        notes->push_back(
            std::to_string(unread) +
            " area(s) left out: their file is still being read; import the map again when it is done.");
    if (added > 0) m_undo.push(macro.release());
    return added;
}

namespace {
// A save the user turned down, with the sentence that says why.
struct SaveRefused {
    std::string why;
};
}  // namespace

bool StudioDocument::Save(std::string* error) {
    try {
        // A kind still being read cannot have changed.
        for (Slot& slot : m_slots)
            if (!slot.readOnly && !slot.loading) SaveSlot(slot);
    } catch (const CFileException& e) {
        if (error) *error = e.GetErrorMessage();
        return false;
    } catch (const SaveRefused& refused) {
        if (error) *error = refused.why;
        return false;
    }
    m_undo.setClean();
    return true;
}

// Nothing is written into a file nobody finds under its name any more; the
// user may have it written afresh there, with all it held.
void StudioDocument::RenewOrRefuse(HotspotRecordFile& file) {
    const std::string question = VanishedFileQuestion(file.Name(), file.RecordCount(), "saved");
    if (!askToRenew || !askToRenew(question))
        throw SaveRefused{"The file \"" + file.Name() +
                          "\" was deleted or replaced since it was opened; nothing was written into it."};
    file.RenewAtItsPath();
}

void StudioDocument::SaveSlot(Slot& slot) {
    std::vector<StudioHotspot*> mine;
    for (StudioHotspot& h : m_hotspots)
        if (h.kind == slot.kind) mine.push_back(&h);
    auto held = [&](std::uint32_t n) {
        return std::any_of(mine.begin(), mine.end(), [n](StudioHotspot* h) { return h->record == n; });
    };
    auto changed = [&](StudioHotspot* h) { return !h->record || slot.onDisk[*h->record] != h->bytes; };
    bool work = std::any_of(mine.begin(), mine.end(), changed);
    for (const auto& [n, bytes] : slot.onDisk) work = work || (!held(n) && IsLiveRecord(bytes.data()));
    if (!work) return;
    if (slot.file && !slot.file->StillAtItsPath()) RenewOrRefuse(*slot.file);
    if (!slot.file) {
        auto file = std::make_unique<HotspotRecordFile>(RecordSizeOf(slot.kind));
        CFileException e;
        if (!file->Open((m_folder / RecordFileName(slot.kind)).string(), &e)) throw e;
        slot.file = std::move(file);
    }
    HotspotRecordFile& file = *slot.file;
    // Removed first: a hotspot taken back by undo after a save leaves its record.
    for (auto& [n, bytes] : slot.onDisk) {
        if (held(n) || !IsLiveRecord(bytes.data())) continue;
        file.MarkDeleted(n);
        file.Flush();
        std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, bytes.begin());
    }
    for (StudioHotspot* h : mine) {
        if (!changed(h)) continue;
        const std::uint32_t n = h->record ? *h->record : file.NewRecordNumber();
        file.WriteRecord(n, h->bytes.data());
        file.Flush();
        h->record = n;
        slot.onDisk[n] = h->bytes;
    }
    if (auto kept = file.TakeKeptTornPiece()) m_saveNotes.push_back(TornPieceNotice(*kept));
}
