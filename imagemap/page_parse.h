#pragma once
// A web page's image maps and pictures as a browser reads them, through
// gumbo (the HTML standard's parser): a <map> in a comment, a script or a
// <template> is none; an <area> belongs to the nearest <map> around it.
// Every span is in the page's own bytes, whatever its encoding, so that a
// save can keep all it does not change byte for byte.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imagemap/area.h"
#include "imagemap/page_encoding.h"
#include "imagemap/page_style.h"

// Larger pages are refused: gumbo holds some twenty times a page's size.
constexpr std::size_t kMaxPageBytes = std::size_t{64} << 20;
// How far a page is looked at for NUL bytes, which no text page has.
constexpr std::size_t kTextCheckBytes = 8192;
// Past these the rest is not listed, with a note.
constexpr std::size_t kMaxMaps = 100'000;
constexpr std::size_t kMaxAreas = 1'000'000;
// The parser's time: this, and this again per MiB of page. Far beyond what
// a page of that size takes; some pages would take gumbo hours.
constexpr double kParseSeconds = 5;
constexpr double kParseSecondsPerMiB = 1;
constexpr std::size_t kMaxParserBytes = std::size_t{4} << 30;

struct PageLimits {
    std::size_t maps = kMaxMaps;
    std::size_t areas = kMaxAreas;
    // Negative: kParseSeconds + kParseSecondsPerMiB for each MiB.
    double seconds = -1;
    std::size_t parserBytes = kMaxParserBytes;
};

struct PageMap {
    std::optional<std::string> name;
    std::optional<std::string> id;
    // The start tag, [startBegin, startEnd); the end tag, [endBegin,
    // endEnd), empty where the map ends without one.
    std::size_t startBegin = 0;
    std::size_t startEnd = 0;
    std::size_t endBegin = 0;
    std::size_t endEnd = 0;
    std::vector<Area> areas;
    // False once the area limit cut it short; such a map is not rewritten.
    bool complete = true;
    // The blanks its line begins with, and what stands before its last
    // area from that area's line on (none without areas); UTF-8.
    std::string indent;
    std::optional<std::string> areaLead;
};

struct PageImage {
    std::optional<std::string> src;
    std::optional<std::string> usemap;
    std::optional<std::string> width;
    std::optional<std::string> height;
    std::optional<std::string> alt;
    std::size_t begin = 0;
    std::size_t end = 0;
    // Where a new attribute goes: after the last one.
    std::size_t attributesEnd = 0;
    std::optional<AttributeSpan> usemapSpan;
    std::string indent;
};

struct ParsedPage {
    PageEncoding encoding;
    std::optional<std::string> baseHref;
    std::vector<PageMap> maps;
    std::vector<PageImage> images;
    PageStyle style;
    // For the user, in sentences: what was left out or is not as it looks.
    std::vector<std::string> notes;
};

// None, with why in a sentence, for a page that is too large, not text, or
// in an encoding the studio cannot write back, or that the parser gave up on.
std::optional<ParsedPage> ParsePage(std::string_view bytes, std::string* why, const PageLimits& limits = {});

// The map an <img usemap> value names, as a browser finds it: "#name" is
// the first map whose name or id is "name"; none for no such map or a value
// without '#'.
const PageMap* MapForUsemap(const ParsedPage& page, std::string_view usemap);
