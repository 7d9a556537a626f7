/*
 * Keeps the areas, their ids and the indexes over them in step: m_ids runs alongside m_areas,
 * m_indexOf finds a place by id, and m_where finds ids by position. The store hands areas in
 * through CameIn; later changes come from commands through the private mutators, which note them
 * for the next save with Changing and for the views with Touch. Save passes the noted changes to
 * the store and forgets them only once they are written.
 */
#include "studio_document.h"

#include <algorithm>
#include <unordered_set>

#include "record_store.h"

namespace {
// Title and Notes return references, so their empty answers must outlive the call.
const std::string kNoTitle;
const std::vector<std::string> kNoNotes;
}  // namespace

StudioDocument::StudioDocument() {
    m_changes.indexOf = [this](int id) { return IndexOf(id); };
}

// The store's reading stops before the areas it hands in go.
StudioDocument::~StudioDocument() { m_store.reset(); }

// The store goes first, so that a reading can hand in nothing more while the lists are emptied.
// m_nextId is not reset, so ids from the picture before are not given out again.
void StudioDocument::Close() {
    m_store.reset();
    m_undo.clear();
    m_areas.clear();
    m_ids.clear();
    m_indexOf.clear();
    m_where.Clear();
    // Emptied member by member, since a fresh ChangesSinceSave would lose the indexOf set in the
    // constructor.
    m_changes.ids.clear();
    m_changes.orderBefore.clear();
    m_touched = Touched{{}, {}, true, true, true};
    m_cameInFrom = 0;
}

void StudioDocument::Open(std::unique_ptr<AreaStore> store) {
    Close();
    m_store = std::move(store);
    // The callbacks and the hold are in place before Start, so that nothing the reading hands in
    // is missed.
    m_store->onAreas = [this](std::vector<Area> areas) { CameIn(std::move(areas)); };
    m_store->onLoaded = [this] {
        if (onLoaded) onLoaded();
    };
    m_store->askToRenew = [this](const std::string& question) { return askToRenew && askToRenew(question); };
    m_store->HoldLoadingAt(m_holdAt);
    m_store->Start();
}

void StudioDocument::Open(const std::filesystem::path& picture) {
    Open(std::make_unique<RecordStore>(picture, RecordStore::Reading::inTheOpen));
}

void StudioDocument::OpenInBackground(const std::filesystem::path& picture) {
    Open(std::make_unique<RecordStore>(picture, RecordStore::Reading::largeInBackground));
}

// Goes round the undo stack, Changing and Touch: what was read is no change to save. With 500
// areas there and 200 coming in, m_cameInFrom is 500 and the new places are 500 to 699.
void StudioDocument::CameIn(std::vector<Area> areas) {
    m_cameInFrom = m_areas.size();
    for (Area& area : areas) {
        m_indexOf[m_nextId] = m_areas.size();
        m_where.Add(m_nextId, area);
        m_areas.push_back(std::move(area));
        m_ids.push_back(m_nextId++);
    }
}

std::optional<std::size_t> StudioDocument::IndexOf(int id) const {
    const auto it = m_indexOf.find(id);
    if (it == m_indexOf.end()) return std::nullopt;
    // An insert or removal leaves later entries stale. With ids 1, 2, 3 and id 4 put at place 1,
    // the entry for 2 still says 1, where 4 now stands; that mismatch renumbers every id, and
    // lookups are direct again until the next shift.
    if (it->second < m_ids.size() && m_ids[it->second] == id) return it->second;
    for (std::size_t i = 0; i < m_ids.size(); ++i) m_indexOf[m_ids[i]] = i;
    return m_indexOf.at(id);
}

const Area* StudioDocument::Find(int id) const {
    const std::optional<std::size_t> i = IndexOf(id);
    return i ? &m_areas[*i] : nullptr;
}

int StudioDocument::HitTest(CPoint p) const {
    std::vector<int> ids;
    m_where.Under(p, &ids);
    std::vector<std::size_t> places;
    for (int id : ids) places.push_back(*IndexOf(id));
    // Where areas overlap the first in the list wins, so the candidates are tried by place.
    std::sort(places.begin(), places.end());
    // AreaAt's rule over the only areas that can hold p, in the list's order.
    std::optional<std::size_t> fallback;
    // The first default waits while the others are tried: with a default at place 0 and a
    // rectangle that p hits at place 2, the rectangle's id is returned.
    for (std::size_t i : places) {
        if (m_areas[i].shape == AreaShape::defaultArea && !fallback)
            fallback = i;
        else if (m_areas[i].Hits(p))
            return m_ids[i];
    }
    // Ids start at 1, so 0 can mean none.
    return fallback ? m_ids[*fallback] : 0;
}

std::vector<int> StudioDocument::AreasMeeting(const CRect& r) const {
    std::vector<int> ids;
    m_where.Meeting(r, &ids);
    // Sorted only so that unique can drop an id the index gave more than once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<int> StudioDocument::DefaultIds() const {
    std::vector<int> ids;
    for (int id : m_where.Everywhere())
        if (const Area* area = Find(id); area && area->shape == AreaShape::defaultArea) ids.push_back(id);
    return ids;
}

// Null when nothing is open, and also when the store is of another kind.
const RecordStore* StudioDocument::Records() const { return dynamic_cast<const RecordStore*>(m_store.get()); }

const std::string& StudioDocument::Title() const { return m_store ? m_store->Title() : kNoTitle; }

const std::vector<std::string>& StudioDocument::Notes() const {
    return m_store ? m_store->Notes() : kNoNotes;
}

std::vector<std::string> StudioDocument::TakeSaveNotes() {
    return m_store ? m_store->TakeSaveNotes() : std::vector<std::string>{};
}

bool StudioDocument::IsLoading() const { return m_store && m_store->IsLoading(); }

std::uint64_t StudioDocument::RecordsLoaded() const { return m_store ? m_store->Loaded() : 0; }

std::uint64_t StudioDocument::RecordsToLoad() const { return m_store ? m_store->ToLoad() : 0; }

void StudioDocument::CancelLoading() {
    if (m_store) m_store->CancelLoading();
}

void StudioDocument::HoldLoadingAt(std::optional<std::uint32_t> record) {
    // Kept past Close, so that the next store opened gets it too.
    m_holdAt = record;
    if (m_store) m_store->HoldLoadingAt(record);
}

std::string StudioDocument::ReadOnlyNote() const { return m_store ? m_store->ReadOnlyNote() : std::string{}; }

bool StudioDocument::CanChange(int id) const {
    const Area* area = Find(id);
    return area && m_store && m_store->CanChange(*area, id);
}

std::string StudioDocument::PlaceOf(int id) const {
    const Area* area = Find(id);
    return area && m_store ? m_store->PlaceOf(*area, id) : std::string{};
}

std::optional<std::size_t> StudioDocument::LinkLimit() const {
    return m_store ? m_store->LinkLimit() : std::nullopt;
}

std::size_t StudioDocument::MostPoints() const { return m_store ? m_store->MostPoints() : 0; }

// Has to run before m_ids changes, since the first change after a save copies the order from it.
void StudioDocument::Changing(int id, bool cameIn, const Area* removed) {
    // The order the last save saw: changes other than these keep it.
    if (m_changes.ids.empty()) m_changes.orderBefore = m_ids;
    // Made if absent, so even a replacement, which sets neither flag, leaves its id here. Notes
    // add up: an area inserted and then removed has both cameIn and removed.
    ChangesSinceSave::Change& change = m_changes.ids[id];
    change.cameIn = change.cameIn || cameIn;
    if (removed) change.removed = *removed;
}

void StudioDocument::Touch(int id, const Area& area, bool row) {
    // Beyond this a view does as well to take everything again.
    constexpr std::size_t kMostTold = 4096;
    Touched& t = m_touched;
    t.rows = t.rows || row;
    if (t.all) return;
    // A replacement calls Touch twice, so 2048 of them fill the list and the next call gives it up
    // for all.
    if (t.ids.size() >= kMostTold) {
        t = Touched{{}, {}, true, true, true};
        return;
    }
    t.ids.push_back(id);
    if (area.shape == AreaShape::defaultArea)
        t.everywhere = true;
    else
        t.bounds.push_back(area.Bounds());
}

void StudioDocument::InsertArea(std::size_t index, int id, Area area) {
    Changing(id, true, nullptr);
    Touch(id, area, true);
    // An index past the end appends.
    index = std::min(index, m_areas.size());
    m_areas.insert(m_areas.begin() + static_cast<std::ptrdiff_t>(index), std::move(area));
    m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(index), id);
    // Only this id's entry is set; those after it are left for IndexOf to put right.
    m_indexOf[id] = index;
    m_where.Add(id, m_areas[index]);
}

// An unknown id gives an empty area, with *index untouched and nothing noted.
Area StudioDocument::RemoveArea(int id, std::size_t* index) {
    const std::optional<std::size_t> at = IndexOf(id);
    if (!at) return {};
    if (index) *index = *at;
    Changing(id, false, &m_areas[*at]);
    Touch(id, m_areas[*at], true);
    // Out of the map as well, because IndexOf takes an id found there to be in the list.
    m_indexOf.erase(id);
    m_where.Remove(id);
    Area removed = std::move(m_areas[*at]);
    m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(*at));
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(*at));
    return removed;
}

// Packs the kept areas towards the front in place. Taking ids 2 and 4 out of 1 to 5 leaves 1, 3, 5
// and returns places 1 and 3, counted in the list as it was.
std::vector<StudioDocument::PlacedArea> StudioDocument::RemoveAreas(const std::vector<int>& ids) {
    const std::unordered_set<int> going(ids.begin(), ids.end());
    std::vector<PlacedArea> removed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        const int id = m_ids[i];
        if (going.count(id)) {
            Changing(id, false, &m_areas[i]);
            Touch(id, m_areas[i], true);
            m_where.Remove(id);
            removed.push_back({i, id, std::move(m_areas[i])});
        } else {
            // Skipped while nothing has gone yet, since a move onto itself could empty the area.
            if (kept != i) {
                m_areas[kept] = std::move(m_areas[i]);
                m_ids[kept] = id;
            }
            ++kept;
        }
    }
    m_areas.resize(kept);
    m_ids.resize(kept);
    PlaceEveryId();
    return removed;
}

void StudioDocument::InsertAreas(std::vector<PlacedArea> placed) {
    std::vector<Area> areas;
    std::vector<int> ids;
    areas.reserve(m_areas.size() + placed.size());
    ids.reserve(m_areas.size() + placed.size());
    std::size_t from = 0;
    // Refills from the old list until the new one is upTo long. With 1, 3, 5 left, 2 due at place
    // 1 and 4 at place 3: 1 is kept, 2 added, 3 kept, 4 added, and the last call brings 5. This
    // needs placed sorted by place.
    const auto keep = [&](std::size_t upTo) {
        for (; from < m_areas.size() && areas.size() < upTo; ++from) {
            areas.push_back(std::move(m_areas[from]));
            ids.push_back(m_ids[from]);
        }
    };
    for (PlacedArea& p : placed) {
        keep(p.index);
        Changing(p.id, true, nullptr);
        Touch(p.id, p.area, true);
        m_where.Add(p.id, p.area);
        areas.push_back(std::move(p.area));
        ids.push_back(p.id);
    }
    keep(SIZE_MAX);
    m_areas = std::move(areas);
    m_ids = std::move(ids);
    PlaceEveryId();
}

void StudioDocument::ApplyOrder(const std::vector<int>& order) {
    if (order.size() != m_ids.size()) return;
    // All ids are looked up before an area moves, so an order with an unknown id changes nothing.
    std::vector<std::size_t> from;
    from.reserve(order.size());
    for (int id : order) {
        const std::optional<std::size_t> at = IndexOf(id);
        if (!at) return;
        from.push_back(*at);
    }
    std::vector<Area> areas;
    areas.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        Changing(order[i], true, nullptr);
        Touch(order[i], m_areas[from[i]], true);
        areas.push_back(std::move(m_areas[from[i]]));
    }
    m_areas = std::move(areas);
    m_ids = order;
    PlaceEveryId();
}

void StudioDocument::PlaceEveryId() {
    // Clearing also drops the ids RemoveAreas took out, which it does not erase itself.
    m_indexOf.clear();
    m_indexOf.reserve(m_ids.size());
    for (std::size_t i = 0; i < m_ids.size(); ++i) m_indexOf[m_ids[i]] = i;
}

void StudioDocument::ReplaceArea(int id, Area area) {
    const std::optional<std::size_t> at = IndexOf(id);
    if (!at) return;
    Changing(id, false, nullptr);
    // Once for the bounds it leaves and once for those it takes; its place stays, so no row is
    // touched.
    Touch(id, m_areas[*at], false);
    Touch(id, area, false);
    m_where.Remove(id);
    m_where.Add(id, area);
    m_areas[*at] = std::move(area);
}

// Only defaults at the very end are passed over: rect, default, rect, default gives 3.
std::size_t StudioDocument::InsertionPoint() const {
    std::size_t at = m_areas.size();
    while (at > 0 && m_areas[at - 1].shape == AreaShape::defaultArea) --at;
    return at;
}

bool StudioDocument::Save(std::string* error) {
    if (error) error->clear();
    // With nothing open there is nothing to write, and that counts as success.
    if (!m_store) return true;
    const std::vector<AreaLoss> losses = m_store->WhatSavingLoses(m_areas, m_ids, m_changes);
    if (!losses.empty()) {
        if (!askToLose) {
            if (error) *error = "Some areas hold what the files cannot; nothing was saved.";
            return false;
        }
        if (!askToLose(m_store->LossQuestion(losses))) return false;
    }
    if (!m_store->SaveChanges(m_areas, m_ids, m_changes, error)) return false;
    // Reached only when the store reports success; after a failure the changes stay noted for the
    // next try.
    m_changes.ids.clear();
    m_changes.orderBefore.clear();
    m_undo.setClean();
    return true;
}
