// The record store's save, as the editors save: what a save would lose,
// asked first; then each file, removed records first, changed ones in
// place, new ones into the first free record or at the end.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "area_shapes.h"
#include "html_map_import.h"
#include "imagemap/record_area.h"
#include "record_store.h"
#include "suite/hotspots/file_notices.h"
#include "suite/hotspots/record_text.h"

namespace {
// A save the user turned down, with the sentence that says why.
struct SaveRefused {
    std::string why;
};

// What a record is to hold of the area: a circle as a polygon on its rim.
Area ForRecord(const Area& area) {
    if (area.shape != AreaShape::circle) return area;
    Area rim = area;
    const Circle c = CircleOf(area);
    rim.shape = AreaShape::poly;
    SetPointsOf(rim, CirclePolygon(c.centre.x, c.centre.y, c.radius));
    return rim;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}
}  // namespace

StoredRecord RecordStore::BytesFor(const Area& area) const {
    const HotspotKind kind = RecordKindFor(area);
    // Unchanged since it was read: the record goes back as it came, bytes a
    // reading does not show (text that is not UTF-8, a field without its
    // zero) included.
    if (const auto* from = std::get_if<RecordOrigin>(&area.origin);
        from && from->kind == kind && from->bytes.size() == RecordSizeOf(kind)) {
        const std::optional<Area> asRead = AreaFromRecord(kind, from->bytes.data(), from->record);
        if (asRead && SameContent(*asRead, area)) return from->bytes;
    }
    return RecordBytesFor(ForRecord(area), m_title);
}

RecordStore::Written RecordStore::WrittenFor(const Slot& slot, const Area& area, std::size_t index,
                                             int id) const {
    Written w{index, id, std::nullopt, BytesFor(area)};
    const std::optional<Place> place = PlaceOfArea(area, id);
    if (place && place->kind == slot.kind && slot.onDisk.count(place->record)) w.record = place->record;
    return w;
}

// The slot's areas: those of its kind that a record can hold at all.
bool RecordStore::Saves(const Slot& slot, const Area& area) const {
    return area.shape != AreaShape::defaultArea && RecordKindFor(area) == slot.kind;
}

std::vector<RecordStore::Written> RecordStore::WrittenOf(const Slot& slot, const std::vector<Area>& areas,
                                                         const std::vector<int>& ids) const {
    std::vector<Written> mine;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (Saves(slot, areas[i])) mine.push_back(WrittenFor(slot, areas[i], i, ids[i]));
    return mine;
}

bool RecordStore::Changed(const Slot& slot, const Written& w) const {
    return !w.record || slot.onDisk.at(*w.record) != w.bytes;
}

bool RecordStore::LossTaken(const Area& area, int id) const {
    const auto it = m_lossesTaken.find(id);
    return it != m_lossesTaken.end() && SameContent(it->second, area);
}

std::optional<AreaLoss> RecordStore::LossOf(const Area& area, int id, std::size_t index) const {
    const Slot& slot = SlotOf(RecordKindFor(area));
    // A file the save passes by loses nothing.
    if (slot.readOnly || slot.loading) return std::nullopt;
    std::vector<std::string> lost = WhatARecordLoses(area);
    // Asked once: an area saved so before goes unasked while it stays so.
    if (lost.empty() || LossTaken(area, id)) return std::nullopt;
    return AreaLoss{index, std::move(lost)};
}

std::vector<AreaLoss> RecordStore::WhatASaveLoses(const std::vector<Area>& areas,
                                                  const std::vector<int>& ids) const {
    std::vector<AreaLoss> losses;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (std::optional<AreaLoss> loss = LossOf(areas[i], ids[i], i)) losses.push_back(std::move(*loss));
    return losses;
}

std::string RecordStore::LossQuestion(const std::vector<AreaLoss>& losses) const {
    std::string question = std::string("The hotspot files cannot hold all of ") +
                           (losses.size() == 1 ? "this area" : "these areas") + ":\n";
    for (const AreaLoss& loss : losses)
        question += "area " + std::to_string(loss.index + 1) + ": " + Joined(loss.lost) + "\n";
    return question +
           "Saved, a circle becomes a polygon on its rim, a default area stays out of the files, a link "
           "is cut to " +
           std::to_string(kRecordTextMax) + " bytes and a polygon to its first " +
           std::to_string(kPolygonMaxPoints) + " points; other attributes are left out. Save all the same?";
}

bool RecordStore::SaveAll(const std::vector<Area>& areas, const std::vector<int>& ids,
                          const ChangesSinceSave* changes, std::string* error) {
    std::array<std::optional<ChangesPlan>, 2> plans;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // A kind still being read cannot have changed; its order among the
        // others may have, unseen by the changes alone.
        if (slot.loading) slot.wholeNext = true;
        if (changes && !slot.readOnly && !slot.loading && ChangesAlone(slot, areas, *changes))
            plans[i] = PlanChanges(slot, areas, *changes);
    }
    try {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            Slot& slot = m_slots[i];
            if (slot.readOnly || slot.loading) continue;
            if (plans[i])
                SaveSlotChanges(slot, *plans[i]);
            else
                SaveSlot(slot, areas, ids, changes);
        }
        return true;
    } catch (const CFileException& e) {
        if (error) *error = e.GetErrorMessage();
    } catch (const SaveRefused& refused) {
        if (error) *error = refused.why;
    }
    // Written in part: the next save looks at every area again.
    for (Slot& slot : m_slots) slot.wholeNext = true;
    return false;
}

void RecordStore::TakeLoss(const Area& area, int id) {
    if (IsChangeable(RecordKindFor(area)) && !WhatARecordLoses(area).empty()) m_lossesTaken[id] = area;
}

bool RecordStore::Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) {
    if (!SaveAll(areas, ids, nullptr, error)) return false;
    for (std::size_t i = 0; i < areas.size(); ++i) TakeLoss(areas[i], ids[i]);
    return true;
}

// Nothing is written into a file nobody finds under its name any more; the
// user may have it written afresh there, with all it held.
void RecordStore::RenewOrRefuse(HotspotRecordFile& file) {
    const std::string question = VanishedFileQuestion(file.Name(), file.RecordCount(), "saved");
    if (!askToRenew || !askToRenew(question))
        throw SaveRefused{"The file \"" + file.Name() +
                          "\" was deleted or replaced since it was opened; nothing was written into it."};
    file.RenewAtItsPath();
}

void RecordStore::OpenFileToWrite(Slot& slot) {
    if (slot.file && !slot.file->StillAtItsPath()) RenewOrRefuse(*slot.file);
    if (slot.file) return;
    auto file = std::make_unique<HotspotRecordFile>(RecordSizeOf(slot.kind));
    CFileException e;
    if (!file->Open((m_folder / RecordFileName(slot.kind)).string(), &e)) throw e;
    slot.file = std::move(file);
}

void RecordStore::FollowOrder(const Slot& slot, std::vector<Written>& mine, const ChangesSinceSave* changes) {
    // Untold, an order saved by the changes alone is taken as kept.
    if (slot.orderBeforeChanges && !changes) return;
    const std::vector<int>* order = slot.orderBeforeChanges ? &changes->orderBefore
                                    : slot.order            ? &*slot.order
                                                            : nullptr;
    std::vector<Written*> placed;
    for (Written& w : mine)
        if (w.record) placed.push_back(&w);
    std::vector<Written*> then = placed;
    if (order) {
        std::unordered_map<int, std::ptrdiff_t> ranks;
        for (std::size_t i = 0; i < order->size(); ++i) ranks[(*order)[i]] = std::ptrdiff_t(i);
        const auto rank = [&](const Written* w) {
            const auto it = ranks.find(w->id);
            return it == ranks.end() ? std::ssize(*order) : it->second;
        };
        // Those the last save did not see keep their places among the rest.
        std::erase_if(then, [&](const Written* w) { return rank(w) == std::ssize(*order); });
        std::stable_sort(then.begin(), then.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
    } else {
        std::sort(then.begin(), then.end(), [](auto* a, auto* b) { return *a->record < *b->record; });
    }
    std::vector<Written*> now = placed;
    const std::unordered_set<const Written*> kept(then.begin(), then.end());
    std::erase_if(now, [&](const Written* w) { return !kept.count(w); });
    if (now == then) return;
    std::vector<std::uint32_t> numbers;
    for (const Written* w : placed) numbers.push_back(*w->record);
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i]->record = numbers[i];
        m_placed[placed[i]->id] = {slot.kind, numbers[i]};
    }
}

void RecordStore::SaveSlot(Slot& slot, const std::vector<Area>& areas, const std::vector<int>& ids,
                           const ChangesSinceSave* changes) {
    std::vector<Written> mine = WrittenOf(slot, areas, ids);
    FollowOrder(slot, mine, changes);
    slot.order.emplace();
    for (const Written& w : mine) slot.order->push_back(w.id);
    slot.orderBeforeChanges = false;
    std::unordered_set<std::uint32_t> records;
    for (const Written& w : mine)
        if (w.record) records.insert(*w.record);
    std::vector<std::uint32_t> removed;
    for (const auto& [n, bytes] : slot.onDisk)
        if (!records.count(n) && IsLiveRecord(bytes.data())) removed.push_back(n);
    WriteSlot(slot, removed, mine);
    slot.wholeNext = false;
}

void RecordStore::WriteSlot(Slot& slot, const std::vector<std::uint32_t>& removed,
                            const std::vector<Written>& mine) {
    if (removed.empty() &&
        std::none_of(mine.begin(), mine.end(), [&](const Written& w) { return Changed(slot, w); }))
        return;
    OpenFileToWrite(slot);
    HotspotRecordFile& file = *slot.file;
    // Removed first: an area taken back by undo after a save leaves its record.
    for (const std::uint32_t n : removed) {
        file.MarkDeleted(n);
        StoredRecord& bytes = slot.onDisk[n];
        std::copy(kDeletionMark, kDeletionMark + kDeletionMarkSize, bytes.begin());
    }
    // New areas' places found in one walk of the file, and the file flushed
    // once: a hundred thousand imported areas took a walk and a flush each.
    const auto fresh = static_cast<std::size_t>(
        std::count_if(mine.begin(), mine.end(), [&](const Written& w) { return !w.record; }));
    const std::vector<std::uint32_t> places = file.NewRecordNumbers(fresh);
    std::size_t next = 0;
    for (const Written& w : mine) {
        if (!Changed(slot, w)) continue;
        const std::uint32_t n = w.record ? *w.record : places[next++];
        file.WriteRecord(n, w.bytes.data());
        m_placed[w.id] = {slot.kind, n};
        slot.onDisk[n] = w.bytes;
    }
    file.Flush();
    if (auto kept = file.TakeKeptTornPiece()) m_saveNotes.push_back(TornPieceNotice(*kept));
}
