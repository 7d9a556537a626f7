#pragma once
// One image map of one web page as a store of areas: every area of the map
// may change, a page holds all an area does, and a save rewrites the map
// alone (RewritePage), every byte around it and every unchanged area as it
// was. The page is written by PageFile's rules, after asking when another
// program wrote it since it was read; it is read again after each save, so
// that the next save's spans are those of the page as it is.
//
// The document's areas keep the origins they were read with (their
// history holds them too); after a save the store keeps the fresh origin of
// each saved area by its id, and uses it in place of the area's own. An
// area with an origin from before the last save that no id claims (one a
// step back brought back) is written as a new one.
#include <map>
#include <unordered_map>
#include <utility>

#include "area_store.h"
#include "page_maps.h"

class PageStore final : public AreaStore {
   public:
    // The page's map number `map`.
    PageStore(OpenedPage page, std::size_t map);
    // A new map `name` for the page's picture number `image`; the first
    // save writes it into the page (AddMapToImage).
    PageStore(OpenedPage page, std::size_t image, std::string name);

    // Asked, with the question to show, before a save writes over a page
    // another program wrote since; true writes. Unset, such a save fails.
    std::function<bool(const std::string& question)> askToOverwrite;
    // A sentence for the user, among the notes (the picture that could not
    // be shown).
    void AddNote(std::string note) { m_notes.push_back(std::move(note)); }

    const std::string& Path() const { return m_file.Path(); }
    const ParsedPage& Parsed() const { return m_parsed; }
    // The map being edited; none for a new one before its first save.
    std::optional<std::size_t> MapIndex() const { return m_map; }
    // The map's areas as the page holds them now.
    const std::vector<Area>& PageAreas() const;

    void Start() override;
    const std::string& Title() const override { return m_title; }
    const std::vector<std::string>& Notes() const override { return m_notes; }
    std::vector<std::string> TakeSaveNotes() override { return std::exchange(m_saveNotes, {}); }

    bool IsLoading() const override { return false; }
    std::uint64_t Loaded() const override { return 0; }
    std::uint64_t ToLoad() const override { return 0; }
    void CancelLoading() override {}
    void HoldLoadingAt(std::optional<std::uint32_t>) override {}

    std::string ReadOnlyNote() const override { return m_whyReadOnly.empty() ? std::string{} : "read-only"; }
    bool CanChange(const Area&, int) const override { return m_whyReadOnly.empty(); }
    std::string WhyNotTaken(const Area&) const override { return m_whyReadOnly; }
    std::size_t MostPoints() const override;
    std::optional<std::size_t> LinkLimit() const override { return std::nullopt; }
    // "line 12" for an area the page holds, else "new".
    std::string PlaceOf(const Area& area, int id) const override;

    std::vector<AreaLoss> WhatASaveLoses(const std::vector<Area>&, const std::vector<int>&) const override {
        return {};
    }
    std::string LossQuestion(const std::vector<AreaLoss>&) const override { return {}; }
    bool Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) override;

   private:
    void Took(std::size_t map);
    // The area's origin in the page as it is now, or none.
    const PageOrigin* OriginOf(const Area& area, int id) const;
    std::vector<Area> AsThePageHoldsThem(const std::vector<Area>& areas, const std::vector<int>& ids) const;
    std::optional<std::string> Rewritten(const std::vector<Area>& areas, std::string* why) const;
    // After a save: the page parsed again, the saved areas' fresh origins.
    void ReadAgain(const std::vector<int>& ids, std::size_t mapStart);
    void ReadOnlyFromNow(std::string why);
    void CountLines();

    PageFile m_file;
    ParsedPage m_parsed;
    std::optional<std::size_t> m_map;
    // A new map's picture and name, until its first save.
    std::size_t m_image = 0;
    std::string m_newName;
    std::string m_title;
    std::vector<std::string> m_notes;
    std::vector<std::string> m_saveNotes;
    // Empty while the map may change; else why not, as a note says it.
    std::string m_whyReadOnly;
    // Where each line after the first begins, for PlaceOf.
    std::vector<std::size_t> m_lineStarts;
    // The map's areas by where their tags begin.
    std::unordered_map<std::size_t, std::size_t> m_byBegin;
    // By id, after a save: the saved areas as the page holds them now.
    std::map<int, PageOrigin> m_fresh;
};
