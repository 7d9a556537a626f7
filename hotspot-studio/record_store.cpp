/*
 * Opens the picture's rectangle and polygon files, turns the records found for its title into
 * areas, and answers what may be changed and where an area sits. Start takes the slots in order
 * and either reads a file on the spot or makes a job for the one loader; both ways pass through
 * Keep, which fills the slot and hands the areas to onAreas. The loader's events run on the
 * store's thread, so the slots need no lock.
 */
#include "record_store.h"

#include <algorithm>

#include "imagemap/record_area.h"
#include "platform/core/file.h"
#include "suite/hotspots/record_text.h"

RecordStore::RecordStore(const std::filesystem::path& picture, Reading how)
    : m_folder(picture.parent_path()), m_title(picture.filename().string()), m_how(how) {}

// The reading stops before the files it reads are let go.
RecordStore::~RecordStore() { m_loader.reset(); }

// With a large rectangle file and a small polygon file both go to the loader; the other way round,
// the rectangles are read here and only the polygons go to it.
void RecordStore::Start() {
    std::vector<RecordLoader::Job> jobs;
    for (Slot& slot : m_slots) {
        // Once a file goes to the background, those after it follow: the
        // areas keep the order a reading in the open gives them.
        const Read how = m_how == Reading::inTheOpen ? Read::now
                         : jobs.empty()              ? Read::ifLarge
                                                     : Read::inBackground;
        if (std::optional<RecordLoader::Job> job = OpenSlot(slot, how)) jobs.push_back(std::move(*job));
    }
    if (!jobs.empty()) StartLoader(std::move(jobs));
}

// The events capture this, which holds because they do nothing once m_loader is gone. A batch goes
// through Keep before loaded moves on, so the progress told by onLoaded counts only records
// already taken in.
void RecordStore::StartLoader(std::vector<RecordLoader::Job> jobs) {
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

// A missing file leaves the slot without a file but changeable. One that will not open makes the
// slot read-only, and only a sharing violation leads to a second try, for reading alone.
std::optional<RecordLoader::Job> RecordStore::OpenSlot(Slot& slot, Read how) {
    const std::string path = (m_folder / RecordFileName(slot.kind)).string();
    const unsigned size = RecordSizeOf(slot.kind);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return {};
    auto file = std::make_unique<HotspotRecordFile>(size);
    CFileException error;
    if (file->Open(path, &error)) {
        // Stored before the read: a background job keeps a pointer to this file, so the slot must
        // own it until the loader has stopped.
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
        // Taken before the pointer is moved into the call; the CFile itself stays where it is, so
        // the reference holds as the job takes ownership.
        const CFile& unheld = *reader;
        return ReadSlot(slot, unheld, std::move(reader), how);
    } catch (const CFileException& e) {
        m_notes.push_back(e.GetErrorMessage());
    }
    return {};
}

std::optional<RecordLoader::Job> RecordStore::ReadSlot(Slot& slot, const CFile& file,
                                                       std::unique_ptr<CFile> unheld, Read how) {
    const unsigned size = RecordSizeOf(slot.kind);
    FoundRecords found;
    try {
        // Whole records only: 1050 bytes of 100-byte records count as 10, and the odd tail is not
        // read.
        const auto count =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(file.GetLength() / size, UINT32_MAX));
        // The limit itself still counts as small: at 64 bytes a record, 16384 records make exactly
        // 1 MiB and are read here, 16385 go to the loader.
        if (how == Read::inBackground ||
            (how == Read::ifLarge && std::uint64_t{count} * size > kReadAtOnceBytes)) {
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

// Runs once for a file read on the spot and once per batch for one in the background, so damaged
// adds up. A record that gives no area is counted and stays out of onDisk; the others are in
// onDisk before onAreas hears of them.
void RecordStore::Keep(Slot& slot, FoundRecords found) {
    slot.damaged += found.damaged;
    std::vector<Area> areas;
    for (auto& [n, bytes] : found.records) {
        std::optional<Area> area = AreaFromRecord(slot.kind, bytes.data(), n);
        if (!area) {
            ++slot.damaged;
            continue;
        }
        slot.onDisk[n] = std::move(bytes);
        areas.push_back(std::move(*area));
    }
    if (onAreas && !areas.empty()) onAreas(std::move(areas));
}

void RecordStore::NoteDamaged(const Slot& slot) {
    if (slot.damaged > 0)
        m_notes.push_back(std::to_string(slot.damaged) +
                          " polygon record(s) of this picture have an unusable point count and are left as "
                          "they are.");
}

// A file not read to its end may hold records of the picture that are not
// shown: its kind stays read-only, so no save marks or fills a record
// beside them unseen.
void RecordStore::LoadEnded(Slot& slot, const std::string& why) {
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

bool RecordStore::IsLoading() const {
    return std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.loading; });
}

std::uint64_t RecordStore::Loaded() const {
    std::uint64_t loaded = 0;
    for (const Slot& slot : m_slots) loaded += slot.loaded;
    return loaded;
}

// toLoad is set only for files read in the background and stays after they end, so the total does
// not shrink when the first of two is done.
std::uint64_t RecordStore::ToLoad() const {
    std::uint64_t total = 0;
    for (const Slot& slot : m_slots) total += slot.toLoad;
    return total;
}

void RecordStore::CancelLoading() {
    if (!IsLoading()) return;
    // Stopped and waited for; what it read but had not handed over is
    // dropped, so the note counts what is shown.
    m_loader.reset();
    // Batches still queued no longer run, so loaded stands still here. A file that had already
    // ended keeps its state; one still loading, or not yet begun, turns read-only.
    for (Slot& slot : m_slots)
        if (slot.loading) LoadEnded(slot, "The reading was cancelled.");
    if (onLoaded) onLoaded();
}

void RecordStore::HoldLoadingAt(std::optional<std::uint32_t> record) {
    // Kept as well as passed on, so that a hold set before Start reaches the loader made there.
    m_holdAt = record;
    if (m_loader) m_loader->HoldAt(record);
}

std::string RecordStore::ReadOnlyNote() const {
    const bool rects = IsReadOnly(HotspotKind::rect), polygons = IsReadOnly(HotspotKind::poly);
    if (rects && polygons) return "read-only";
    if (rects || polygons) return rects ? "rectangles read-only" : "polygons read-only";
    return {};
}

// A place given by a save goes before the origin: an area read from rectangle record 5 that a save
// put into polygon record 2 is found at polygon 2. No value means it has no record yet.
std::optional<RecordStore::Place> RecordStore::PlaceOfArea(const Area& area, int id) const {
    if (auto it = m_placed.find(id); it != m_placed.end()) return it->second;
    if (const auto* from = std::get_if<RecordOrigin>(&area.origin); from && from->record)
        return Place{from->kind, *from->record};
    return std::nullopt;
}

bool RecordStore::CanChange(const Area& area, int id) const {
    if (m_title.empty()) return false;
    const std::optional<Place> place = PlaceOfArea(area, id);
    // Both files must be changeable: the one that holds the area's record now and the one its
    // present shape belongs to. A rectangle turned polygon concerns both; for a new area they are
    // the same.
    return IsChangeable(place ? place->kind : RecordKindFor(area)) && IsChangeable(RecordKindFor(area));
}

std::string RecordStore::WhyNotTaken(const Area& area) const {
    if (m_title.empty()) return "no picture is open";
    const HotspotKind kind = RecordKindFor(area);
    // Asked before the loading test, as a file can be both: waiting for the reading to end would
    // not make a read-only one take areas.
    if (IsReadOnly(kind)) return "their file is in use by another program";
    if (IsLoading(kind)) return "their file is still being read; import the map again when it is done";
    return {};
}

std::optional<std::size_t> RecordStore::LinkLimit() const { return kRecordTextMax; }

std::string RecordStore::PlaceOf(const Area& area, int id) const {
    // Tested first, since a default area would otherwise show as "new".
    if (area.shape == AreaShape::defaultArea) return "none";
    const std::optional<Place> place = PlaceOfArea(area, id);
    return place ? std::to_string(place->record) : "new";
}
