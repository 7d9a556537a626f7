#pragma once
// How a page writes its tags, learnt from its own `<area>`s (else from its
// other tags), so that what a save adds looks like what was there; and an
// area's start tag written in such a style. The text of a tag is UTF-8: the
// rewriter puts it into the page's encoding, the clipboard holds it as is.
#include <string>
#include <string_view>
#include <vector>

#include "imagemap/area.h"

struct PageStyle {
    bool upperCaseTags = false;
    bool upperCaseAttributes = false;
    // '"' or '\'', or 0 for unquoted where a value allows it ('"' elsewhere).
    char quote = '"';
    // How a void element's start tag ends: ">", "/>" or " />".
    std::string voidEnd = ">";
    std::string lineEnd = "\n";
    // From a map's indentation to its areas'.
    std::string indentStep = "  ";
    std::string coordsSeparator = ",";
    friend bool operator==(const PageStyle&, const PageStyle&) = default;
};

// One start tag as a page wrote it, for learning.
struct TagLook {
    std::string_view name;
    std::vector<std::string_view> attributeNames;
    // Of each valued attribute: '"', '\'' or 0.
    std::vector<char> quotes;
    // How the tag ends: ">", "/>" or " />".
    std::string_view end;
    bool isVoid = false;
};

struct StyleSamples {
    std::vector<TagLook> areas;
    // The page's other tags, for a page without areas.
    std::vector<TagLook> others;
    std::vector<std::string_view> coords;
    // The first line ending of the page, if it has one.
    std::string_view lineEnd;
    // Each area's indentation beyond its map's, where both begin lines.
    std::vector<std::string> indentSteps;
};

PageStyle LearnStyle(const StyleSamples& samples);

// The area's start tag: `shape` and `coords` first for a new area, where
// they stood for one read from a page; every other attribute in order;
// names read from the page as written, new ones in the style's case;
// values escaped for their quotes.
std::string AreaTag(const Area& area, const PageStyle& style);
std::string MapStartTag(std::string_view name, const PageStyle& style);
std::string MapEndTag(const PageStyle& style);
// A name written anew: in the style's case.
std::string StyledName(std::string_view name, const PageStyle& style);
// ` name="value"` (leading blank included) in the style.
std::string AttributeText(std::string_view name, std::string_view value, const PageStyle& style);

// A value as it stands between `quote`s: `&`, `<` and the quote escaped.
std::string EscapedValue(std::string_view value, char quote);
// Whether a value may stand without quotes.
bool MayGoUnquoted(std::string_view value);
// The value with its quotes (or none, where the style allows it).
std::string QuotedValue(std::string_view value, char quote);
