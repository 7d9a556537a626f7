// The record store's save told what changed since the last: the changed
// areas' records compared and written, every other record left unread, as
// a save of all would leave it.
#include <algorithm>
#include <unordered_set>

#include "imagemap/record_area.h"
#include "record_store.h"
#include "suite/hotspots/record_text.h"

std::vector<AreaLoss> RecordStore::WhatSavingLoses(const std::vector<Area>& areas, const std::vector<int>&,
                                                   const ChangesSinceSave& changes) const {
    // An area unchanged since a save lost nothing then, or the user said yes.
    std::vector<AreaLoss> losses;
    for (const auto& [id, change] : changes.ids)
        if (const std::optional<std::size_t> at = changes.indexOf(id))
            if (std::optional<AreaLoss> loss = LossOf(areas[*at], id, *at))
                losses.push_back(std::move(*loss));
    std::sort(losses.begin(), losses.end(),
              [](const AreaLoss& a, const AreaLoss& b) { return a.index < b.index; });
    return losses;
}

bool RecordStore::SaveChanges(const std::vector<Area>& areas, const std::vector<int>& ids,
                              const ChangesSinceSave& changes, std::string* error) {
    if (!SaveAll(areas, ids, &changes, error)) return false;
    for (const auto& [id, change] : changes.ids)
        if (const std::optional<std::size_t> at = changes.indexOf(id)) TakeLoss(areas[*at], id);
    return true;
}

bool RecordStore::ChangesAlone(const Slot& slot, const std::vector<Area>& areas,
                               const ChangesSinceSave& changes) const {
    if (slot.wholeNext) return false;
    for (const auto& [id, change] : changes.ids) {
        if (!change.cameIn) continue;
        const std::optional<std::size_t> at = changes.indexOf(id);
        if (!at) continue;
        const std::optional<Place> place = PlaceOfArea(areas[*at], id);
        if (place && place->kind == slot.kind && slot.onDisk.count(place->record)) return false;
    }
    return true;
}

RecordStore::ChangesPlan RecordStore::PlanChanges(const Slot& slot, const std::vector<Area>& areas,
                                                  const ChangesSinceSave& changes) const {
    ChangesPlan plan;
    for (const auto& [id, change] : changes.ids)
        if (const std::optional<std::size_t> at = changes.indexOf(id); at && Saves(slot, areas[*at]))
            plan.mine.push_back(WrittenFor(slot, areas[*at], *at, id));
    // In the document's order, as a save of all goes: new areas take the
    // free records in that order.
    std::sort(plan.mine.begin(), plan.mine.end(),
              [](const Written& a, const Written& b) { return a.index < b.index; });
    plan.removed = RecordsLeft(slot, areas, changes, plan.mine);
    return plan;
}

void RecordStore::SaveSlotChanges(Slot& slot, const ChangesPlan& plan) {
    WriteSlot(slot, plan.removed, plan.mine);
    slot.order.reset();
    slot.orderBeforeChanges = true;
}

// The records of changed areas that no area holds any more: removed, or
// now of the other kind or a default.
std::vector<std::uint32_t> RecordStore::RecordsLeft(const Slot& slot, const std::vector<Area>& areas,
                                                    const ChangesSinceSave& changes,
                                                    const std::vector<Written>& mine) const {
    std::unordered_set<std::uint32_t> held;
    for (const Written& w : mine)
        if (w.record) held.insert(*w.record);
    std::vector<std::uint32_t> left;
    for (const auto& [id, change] : changes.ids) {
        const std::optional<std::size_t> at = changes.indexOf(id);
        const Area* area = at ? &areas[*at] : change.removed ? &*change.removed : nullptr;
        if (!area) continue;
        const std::optional<Place> place = PlaceOfArea(*area, id);
        if (!place || place->kind != slot.kind || held.count(place->record)) continue;
        const auto it = slot.onDisk.find(place->record);
        if (it != slot.onDisk.end() && IsLiveRecord(it->second.data())) left.push_back(place->record);
    }
    std::sort(left.begin(), left.end());
    left.erase(std::unique(left.begin(), left.end()), left.end());
    return left;
}
