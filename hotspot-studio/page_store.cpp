/*
 * Keeps one map of a parsed page, tells on which line each area stands, and writes changed areas
 * back into the page's bytes. Save gives the areas the origins the page has for them now, builds
 * the new bytes, asks if the file changed meanwhile, writes, and reads the page again for the next
 * save. Title, line starts and the index of areas are derived from the page, so they are rebuilt
 * when another reading of the map is taken. Once m_whyReadOnly is set nothing clears it, and each
 * later save is refused.
 */
#include "page_store.h"

#include <algorithm>
#include <filesystem>

#include "imagemap/page_rewrite.h"

namespace {

const char kOverwriteQuestion[] =
    "The page was changed by another program since it was opened. Write over it?";

// Returns false in every case, so a caller can set the reason and leave in one statement; `error`
// may be null.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A page of many damaged areas has a note for each: the user hears of the
// first few, and how many more there are.
constexpr std::size_t kMostNotes = 12;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::vector<std::string> FirstNotes(const std::vector<std::string>& notes) {
    if (notes.size() <= kMostNotes) return notes;
    // Of 15 notes the first 12 stay, and a thirteenth line tells of 3 more.
    std::vector<std::string> first(notes.begin(), notes.begin() + kMostNotes);
    first.push_back("And " + std::to_string(notes.size() - kMostNotes) + " more notes like these.");
    return first;
}

}  // namespace

// Members are initialized in the order the class declares them, so m_parsed is filled before
// m_notes reads it. `map` must be an index into the page's maps: Took does not check it.
PageStore::PageStore(OpenedPage page, std::size_t map)
    : m_file(std::move(page.file)), m_parsed(std::move(page.parsed)), m_notes(FirstNotes(m_parsed.notes)) {
    Took(map);
}

// m_map stays empty, which marks the map as new: Rewritten then adds a map to the picture instead
// of editing one.
PageStore::PageStore(OpenedPage page, std::size_t image, std::string name)
    : m_file(std::move(page.file)),
      m_parsed(std::move(page.parsed)),
      m_image(image),
      m_newName(std::move(name)),
      m_title(FileNameOf(m_file.Path()) + " #" + m_newName),
      m_notes(FirstNotes(m_parsed.notes)) {
    CountLines();
}

// Makes a map of m_parsed the edited one, on opening and again after a save. A new map's name is
// dropped here, as the page now holds the map itself.
void PageStore::Took(std::size_t map) {
    m_map = map;
    m_newName.clear();
    const PageMap& taken = m_parsed.maps[map];
    m_title = FileNameOf(m_file.Path()) + " " + MapTitle(taken, map);
    if (!taken.complete) m_whyReadOnly = "the map was not read whole";
    m_byBegin.clear();
    m_byBegin.reserve(taken.areas.size());
    // Each parsed area must carry a PageOrigin, or std::get throws.
    for (std::size_t i = 0; i < taken.areas.size(); ++i)
        m_byBegin.emplace(std::get<PageOrigin>(taken.areas[i].origin).begin, i);
    CountLines();
}

void PageStore::Start() {
    if (onAreas && !PageAreas().empty()) onAreas(PageAreas());
}

// The reference points into m_parsed, so it does not outlast the next save that reads the page
// again.
const std::vector<Area>& PageStore::PageAreas() const {
    static const std::vector<Area> none;
    return m_map ? m_parsed.maps[*m_map].areas : none;
}

// A page holds no more points than bytes.
std::size_t PageStore::MostPoints() const { return kMaxPageBytes; }

// For "a\nb\nc" without a byte order mark the starts are 2 and 4; the first line has no entry.
void PageStore::CountLines() {
    m_lineStarts.clear();
    const std::string& bytes = m_file.Bytes();
    const std::string& encoding = m_parsed.encoding.name;
    // UTF-16 ends a line with two bytes, one of them zero.
    const bool le = encoding == "UTF-16LE", be = encoding == "UTF-16BE";
    const std::size_t step = le || be ? 2 : 1;
    if (step == 1) {
        // By memchr: a page of 100,000 areas is some 10 MB.
        for (std::size_t i = bytes.find('\n', m_parsed.encoding.byteOrderMark); i != std::string::npos;
             i = bytes.find('\n', i + 1))
            m_lineStarts.push_back(i + 1);
        return;
    }
    // Goes by whole pairs from behind the byte order mark, so that half a character is not taken
    // for a line end: U+010A in UTF-16LE is 0A 01, and its second byte is not zero.
    for (std::size_t i = m_parsed.encoding.byteOrderMark; i + step <= bytes.size(); i += step) {
        const bool newline =
            le ? bytes[i] == '\n' && bytes[i + 1] == 0 : bytes[i] == 0 && bytes[i + 1] == '\n';
        if (newline) m_lineStarts.push_back(i + step);
    }
}

// The origin kept by id comes first, since after a save the area itself still carries the one it
// was read with. The pointer returned leads into m_fresh or into `area`.
const PageOrigin* PageStore::OriginOf(const Area& area, int id) const {
    if (const auto fresh = m_fresh.find(id); fresh != m_fresh.end()) return &fresh->second;
    const PageOrigin* own = std::get_if<PageOrigin>(&area.origin);
    if (!own || !m_map) return nullptr;
    // Only an origin the page holds now, to the byte: one from before a
    // save may name a span that is another area's today.
    const auto at = m_byBegin.find(own->begin);
    if (at == m_byBegin.end()) return nullptr;
    return std::get<PageOrigin>(m_parsed.maps[*m_map].areas[at->second].origin) == *own ? own : nullptr;
}

std::string PageStore::PlaceOf(const Area& area, int id) const {
    const PageOrigin* origin = OriginOf(area, id);
    if (!origin) return "new";
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), origin->begin);
    return "line " + std::to_string(after - m_lineStarts.begin() + 1);
}

// `ids` runs parallel to `areas` and must be at least as long. An area without a current origin
// gets an empty one, so no outdated span reaches the rewrite.
std::vector<Area> PageStore::AsThePageHoldsThem(const std::vector<Area>& areas,
                                                const std::vector<int>& ids) const {
    std::vector<Area> held = areas;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const PageOrigin* origin = OriginOf(held[i], ids[i]);
        held[i].origin = origin ? AreaOrigin{*origin} : AreaOrigin{};
    }
    return held;
}

std::optional<std::string> PageStore::Rewritten(const std::vector<Area>& areas, std::string* why) const {
    if (m_map) return RewritePage(m_file.Bytes(), m_parsed, {MapEdit{*m_map, areas}}, why);
    return AddMapToImage(m_file.Bytes(), m_parsed, m_image, m_newName, areas, why);
}

// False with an empty `error` means the user declined to overwrite. The new bytes are built before
// the question, so nobody is asked about a save that cannot be made.
bool PageStore::Save(const std::vector<Area>& areas, const std::vector<int>& ids, std::string* error) {
    if (error) error->clear();
    if (!m_whyReadOnly.empty())
        return Fail(error, "The page cannot be saved from here: " + m_whyReadOnly + ".");
    std::string why;
    const std::optional<std::string> bytes = Rewritten(AsThePageHoldsThem(areas, ids), &why);
    if (!bytes) return Fail(error, why);
    if (m_file.ChangedOnDisk()) {
        if (!askToOverwrite)
            return Fail(error, "Another program changed the page since it was opened; it was not saved.");
        // No: nothing written, nothing to tell.
        if (!askToOverwrite(kOverwriteQuestion)) return false;
    }
    // Noted before ReadAgain replaces m_parsed. The 0 of a new map is not compared with anything,
    // as that map is looked up by name.
    const std::size_t mapStart = m_map ? m_parsed.maps[*m_map].startBegin : 0;
    if (!m_file.Save(*bytes, &why)) return Fail(error, why);
    // Trouble in reading again does not make the save fail, for the bytes are written: it turns
    // the store read-only and leaves a save note.
    ReadAgain(ids, mapStart);
    return true;
}

// The map is found again where its start tag was: a save writes inside it
// (or, for a new map, names it in the picture's usemap).
void PageStore::ReadAgain(const std::vector<int>& ids, std::size_t mapStart) {
    std::string why;
    std::optional<ParsedPage> parsed = ParsePage(m_file.Bytes(), &why, StudioPageLimits());
    if (!parsed) return ReadOnlyFromNow("it could not be read again: " + why);
    m_parsed = std::move(*parsed);
    std::optional<std::size_t> map;
    if (m_map) {
        const auto it = std::find_if(m_parsed.maps.begin(), m_parsed.maps.end(),
                                     [&](const PageMap& m) { return m.startBegin == mapStart; });
        if (it != m_parsed.maps.end()) map = std::size_t(it - m_parsed.maps.begin());
    } else if (const PageMap* made = MapForUsemap(m_parsed, "#" + m_newName)) {
        map = std::size_t(made - m_parsed.maps.data());
    }
    // The old origins name spans of the page before this save, so they go even when the map is not
    // found.
    m_fresh.clear();
    // Origins are handed to ids by position, so with 3 ids and 2 areas an id could get another
    // area's span.
    if (!map || m_parsed.maps[*map].areas.size() != ids.size())
        return ReadOnlyFromNow("the map was not found as it was written");
    Took(*map);
    const std::vector<Area>& saved = m_parsed.maps[*map].areas;
    for (std::size_t i = 0; i < ids.size(); ++i) m_fresh[ids[i]] = std::get<PageOrigin>(saved[i].origin);
}

// Words the reason twice: for Save, which puts it into its refusal, and as a full sentence among
// the save notes.
void PageStore::ReadOnlyFromNow(std::string why) {
    m_whyReadOnly = "the page was saved, but " + why + "; open it again to go on";
    m_saveNotes.push_back("The page was saved, but " + why + ". Open it again to go on editing its map.");
    CountLines();
}
