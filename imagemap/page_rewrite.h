#pragma once
// A page remade with some of its maps edited, in its own encoding. Every
// byte outside the edited maps' areas stays as it was; an area that did not
// change keeps its bytes, wherever it now stands; a changed one keeps what
// it can (see area_patch.h); a removed one goes with the blanks before it;
// new ones follow the area before them in the list (the last one of the
// map, or the map's start tag) on lines of their own, indented as their
// siblings are.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imagemap/page_parse.h"

struct MapEdit {
    // Which of ParsedPage::maps.
    std::size_t map = 0;
    // Its areas as they are to be, in their order: those read from the page
    // keep their PageOrigin, new ones have none.
    std::vector<Area> areas;
};

// None, with why in a sentence, for an edit of a map the page does not
// list whole or of one map twice.
std::optional<std::string> RewritePage(std::string_view page, const ParsedPage& parsed,
                                       const std::vector<MapEdit>& edits, std::string* why);

// The page with picture `image` given a new map `name` of `areas`: the
// <img> gets usemap="#name" and the map follows it. None, with why, when
// the page has a map of that name already.
std::optional<std::string> AddMapToImage(std::string_view page, const ParsedPage& parsed, std::size_t image,
                                         const std::string& name, const std::vector<Area>& areas,
                                         std::string* why);

struct NewPicture {
    std::string src;
    int width = 0;
    int height = 0;
    std::string alt;
};

// A page of its own for a picture that has none: the picture and its map,
// in UTF-8.
std::string NewPage(const NewPicture& picture, const std::string& mapName, const std::vector<Area>& areas);
