/*
 * Tells pages from other files, reads and parses them, and works out which picture uses which
 * image map, with labels and names for both. Every link runs through the usemap text after its
 * '#', looked up in a table built once for each call; MapsOfPage follows the links to list maps,
 * ImagesWithoutMap to list the pictures left over. Maps and images are handed about as indices
 * into one ParsedPage, so an index means nothing for another page.
 */
#include "page_maps.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "platform/core/file.h"

namespace {

// Enough for a byte-order mark, blanks and a doctype.
constexpr std::size_t kHeadBytes = 512;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The map each usemap name finds, as MapForUsemap finds it: the first map
// whose id or name it is. Built once, so that a page of many maps and
// pictures is not searched once a picture.
std::unordered_map<std::string, std::size_t> MapsByName(const ParsedPage& page) {
    std::unordered_map<std::string, std::size_t> byName;
    // emplace leaves an existing entry alone, which is what makes the first map win: if map 0 has
    // the name "nav" and map 1 the id "nav", "nav" stays with 0.
    for (std::size_t i = 0; i < page.maps.size(); ++i) {
        if (page.maps[i].id) byName.emplace(*page.maps[i].id, i);
        if (page.maps[i].name) byName.emplace(*page.maps[i].name, i);
    }
    return byName;
}

std::optional<std::size_t> MapOf(const std::unordered_map<std::string, std::size_t>& byName,
                                 const PageImage& image) {
    if (!image.usemap) return std::nullopt;
    // Whatever stands before the '#' is ignored: "other.html#nav" and "#nav" find the same map,
    // while "nav" alone finds none.
    const std::size_t hash = image.usemap->find('#');
    if (hash == std::string::npos) return std::nullopt;
    const auto found = byName.find(image.usemap->substr(hash + 1));
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

// The file name a src ends in, without its folders or query.
std::string SrcFileName(const std::string& src) {
    // The query goes first, since it may hold slashes itself: "img/a.png?x=b/c" must give "a.png",
    // not "c".
    const std::string path = src.substr(0, src.find_first_of("?#"));
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string text) {
    // Only ASCII letters change, whatever the locale; the bytes of other characters pass through
    // untouched.
    for (char& c : text) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return text;
}

// The first bytes, through the suite's file rules: nothing is waited on.
std::string Head(const std::string& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return {};
    std::string head(kHeadBytes, '\0');
    try {
        // Cut to the count read, so that a file shorter than the buffer leaves no zero bytes at
        // the end.
        head.resize(file.Read(head.data(), unsigned(head.size())));
    } catch (const CFileException&) {
        return {};
    }
    return head;
}

}  // namespace

bool LooksLikePage(const std::string& path) {
    const std::string extension = Lower(std::filesystem::path(path).extension().string());
    if (extension == ".html" || extension == ".htm" || extension == ".xhtml") return true;
    // A known picture extension settles it without opening the file; any other unknown extension,
    // or none, is judged by content.
    for (const char* picture : {".bmp", ".png", ".jpg", ".jpeg", ".gif", ".webp", ".dib"})
        if (extension == picture) return false;
    std::string head = Head(path);
    std::size_t at = head.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (at < head.size() && std::string_view(" \t\r\n\f").find(head[at]) != std::string_view::npos) ++at;
    // 14 is the length of "<!doctype html", the longer of the two openings. `at` never passes the
    // end of head, so substr cannot throw, and an empty or unreadable file compares as no page.
    head = Lower(head.substr(at, 14));
    return head.rfind("<!doctype html", 0) == 0 || head.rfind("<html", 0) == 0;
}

PageLimits StudioPageLimits() {
    PageLimits limits;
    limits.areas = kMostPageAreas;
    return limits;
}

std::optional<OpenedPage> ReadPage(const std::string& path, std::string* why) {
    OpenedPage page;
    if (!page.file.Open(path, why)) return std::nullopt;
    std::string parseWhy;
    std::optional<ParsedPage> parsed = ParsePage(page.file.Bytes(), &parseWhy, StudioPageLimits());
    if (!parsed) {
        if (why) *why = "The file \"" + path + "\" cannot be opened as a page. " + parseWhy;
        return std::nullopt;
    }
    page.parsed = std::move(*parsed);
    return page;
}

// Entry i stands for map i, including maps no picture uses, whose image stays unset. Where several
// pictures share a map the first is kept; the later ones show up neither here nor in
// ImagesWithoutMap.
std::vector<MapOfPage> MapsOfPage(const ParsedPage& page) {
    std::vector<MapOfPage> maps(page.maps.size());
    for (std::size_t i = 0; i < maps.size(); ++i) maps[i].map = i;
    const auto byName = MapsByName(page);
    for (std::size_t i = 0; i < page.images.size(); ++i)
        if (const std::optional<std::size_t> map = MapOf(byName, page.images[i]); map && !maps[*map].image)
            maps[*map].image = i;
    return maps;
}

// The fallback counts from one: a map at index 0 with neither name nor id is "map 1".
std::string MapTitle(const PageMap& map, std::size_t index) {
    if (map.name && !map.name->empty()) return "#" + *map.name;
    if (map.id && !map.id->empty()) return "#" + *map.id;
    return "map " + std::to_string(index + 1);
}

std::string MapChoiceLabel(const ParsedPage& page, const MapOfPage& choice) {
    const PageMap& map = page.maps[choice.map];
    std::string label = MapTitle(map, choice.map) + ": " + std::to_string(map.areas.size()) +
                        (map.areas.size() == 1 ? " area" : " areas");
    // Gives, for example, "#nav: 1 area, over logo.png" or "map 2: 3 areas, no picture uses it".
    return label + (choice.image ? ", over " + ImageLabel(page, *choice.image) : ", no picture uses it");
}

std::vector<std::size_t> ImagesWithoutMap(const ParsedPage& page) {
    const auto byName = MapsByName(page);
    std::vector<std::size_t> images;
    // A picture whose usemap names a map the page lacks counts as having none, just like one with
    // no usemap.
    for (std::size_t i = 0; i < page.images.size(); ++i)
        if (!MapOf(byName, page.images[i])) images.push_back(i);
    return images;
}

std::string ImageLabel(const ParsedPage& page, std::size_t image) {
    const std::optional<std::string>& src = page.images[image].src;
    return src && !src->empty() ? *src : "picture " + std::to_string(image + 1);
}

std::string MapNameFromFile(const std::string& fileName) {
    std::string name;
    // Each byte outside letters, digits, '-' and '_' becomes a dash of its own: "my photo.v2.png"
    // gives "my-photo-v2".
    for (char c : std::filesystem::path(fileName).stem().string()) name += IsNameChar(c) ? c : '-';
    return name.empty() ? "map" : name;
}

std::string NewMapName(const ParsedPage& page, std::size_t image) {
    const PageImage& img = page.images[image];
    std::string name;
    // A usemap that points at no map yet already says what the new map should be called, and
    // taking that name makes the picture's link work as it stands.
    if (img.usemap && img.usemap->find('#') != std::string::npos) {
        name = img.usemap->substr(img.usemap->find('#') + 1);
        // A map's name holds no blank.
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
            name.clear();
    }
    if (name.empty() || MapForUsemap(page, "#" + name))
        name = MapNameFromFile(SrcFileName(img.src.value_or("")));
    // Numbers go on the unchanged stem so that suffixes do not pile up: with "logo" and "logo-2"
    // taken the result is "logo-3", not "logo-2-3". The loop ends because a page has finitely many
    // maps.
    const std::string stem = name;
    for (std::size_t n = 2; MapForUsemap(page, "#" + name); ++n) name = stem + "-" + std::to_string(n);
    return name;
}
