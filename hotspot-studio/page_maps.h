#pragma once
// A web page read to edit one of its image maps: its file, read by the
// file rules (PageFile), and what the parser found in it; the maps a user
// may choose from, each with the picture that uses it; the pictures that
// have none, and a name for a new map of one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "imagemap/page_file.h"
#include "imagemap/page_parse.h"

// The most areas of a page the studio lists: some 2 KB each in the window
// and the page's reading; a map cut short there is shown read-only.
constexpr std::size_t kMostPageAreas = 100'000;
PageLimits StudioPageLimits();

struct OpenedPage {
    PageFile file;
    ParsedPage parsed;
};

// Whether the studio opens the file as a page rather than a picture: by
// its name (.html, .htm, .xhtml), else, for a name no picture has, by how
// it begins (a doctype or <html>).
bool LooksLikePage(const std::string& path);

// None, with why in sentences, for a path that holds no page to edit.
std::optional<OpenedPage> ReadPage(const std::string& path, std::string* why);

struct MapOfPage {
    std::size_t map = 0;
    // The first <img> whose usemap names the map, as a browser finds it;
    // none when no picture uses it.
    std::optional<std::size_t> image;
};

// Every map of the page, in its order.
std::vector<MapOfPage> MapsOfPage(const ParsedPage& page);
// How the title names a map: "#islands", or "map 2" without name or id.
std::string MapTitle(const PageMap& map, std::size_t index);
// A line of the list a user chooses from: "#islands: 5 areas, over map.bmp".
std::string MapChoiceLabel(const ParsedPage& page, const MapOfPage& choice);

// The <img>s without a map (no usemap, or one that names no map of the
// page), in the page's order.
std::vector<std::size_t> ImagesWithoutMap(const ParsedPage& page);
// "map.png", or "picture 3" for one without a src.
std::string ImageLabel(const ParsedPage& page, std::size_t image);
// A map's name made of a picture's file name: its stem, a '-' for each
// character a name had better not hold; "map" for none.
std::string MapNameFromFile(const std::string& fileName);
// For a new map of the picture: the name its usemap already gives, else
// one made of its file name; never one a map of the page answers to.
std::string NewMapName(const ParsedPage& page, std::size_t image);
