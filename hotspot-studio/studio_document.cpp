#include "studio_document.h"

#include <algorithm>

#include "record_store.h"

namespace {
const std::string kNoTitle;
const std::vector<std::string> kNoNotes;
}  // namespace

StudioDocument::StudioDocument() = default;

// The store's reading stops before the areas it hands in go.
StudioDocument::~StudioDocument() { m_store.reset(); }

void StudioDocument::Close() {
    m_store.reset();
    m_undo.clear();
    m_areas.clear();
    m_ids.clear();
    m_indexOf.clear();
    m_where.Clear();
}

void StudioDocument::Open(std::unique_ptr<AreaStore> store) {
    Close();
    m_store = std::move(store);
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

void StudioDocument::CameIn(std::vector<Area> areas) {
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
    std::sort(places.begin(), places.end());
    // AreaAt's rule over the only areas that can hold p, in the list's order.
    std::optional<std::size_t> fallback;
    for (std::size_t i : places) {
        if (m_areas[i].shape == AreaShape::defaultArea && !fallback)
            fallback = i;
        else if (m_areas[i].Hits(p))
            return m_ids[i];
    }
    return fallback ? m_ids[*fallback] : 0;
}

std::vector<int> StudioDocument::AreasMeeting(const CRect& r) const {
    std::vector<int> ids;
    m_where.Meeting(r, &ids);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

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

void StudioDocument::InsertArea(std::size_t index, int id, Area area) {
    index = std::min(index, m_areas.size());
    m_areas.insert(m_areas.begin() + static_cast<std::ptrdiff_t>(index), std::move(area));
    m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(index), id);
    m_indexOf[id] = index;
    m_where.Add(id, m_areas[index]);
}

Area StudioDocument::RemoveArea(int id, std::size_t* index) {
    const std::optional<std::size_t> at = IndexOf(id);
    if (!at) return {};
    if (index) *index = *at;
    m_indexOf.erase(id);
    m_where.Remove(id);
    Area removed = std::move(m_areas[*at]);
    m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(*at));
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(*at));
    return removed;
}

void StudioDocument::ReplaceArea(int id, Area area) {
    const std::optional<std::size_t> at = IndexOf(id);
    if (!at) return;
    m_where.Remove(id);
    m_where.Add(id, area);
    m_areas[*at] = std::move(area);
}

std::size_t StudioDocument::InsertionPoint() const {
    std::size_t at = m_areas.size();
    while (at > 0 && m_areas[at - 1].shape == AreaShape::defaultArea) --at;
    return at;
}

bool StudioDocument::Save(std::string* error) {
    if (error) error->clear();
    if (!m_store) return true;
    const std::vector<AreaLoss> losses = m_store->WhatASaveLoses(m_areas, m_ids);
    if (!losses.empty()) {
        if (!askToLose) {
            if (error) *error = "Some areas hold what the files cannot; nothing was saved.";
            return false;
        }
        if (!askToLose(m_store->LossQuestion(losses))) return false;
    }
    if (!m_store->Save(m_areas, m_ids, error)) return false;
    m_undo.setClean();
    return true;
}
