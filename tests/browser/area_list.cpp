/*
 * Parses the list line by line, where the first word picks the shape and the rest gives
 * coordinates and the nohref mark, and stops at the first line that fails, keeping the areas read
 * before it.
 */
#include "area_list.h"

#include <sstream>

namespace {
// The numbers of "1,2, 3 ,4": commas or blanks between them.
bool ReadNumbers(const std::string& text, std::vector<std::int32_t>& numbers) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    long long n = 0;
    while (in >> n) numbers.push_back(std::int32_t(n));
    // Passes only if the text was used up: "1,2 z" stops at the z and fails, while empty text
    // gives no numbers and passes, as for `default`.
    return in.eof();
}

std::string ReadLine(std::string line, Area& area) {
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string shape;
    in >> shape;
    const std::optional<AreaShape> named = ShapeNamed(shape);
    if (!named) return "no shape \"" + shape + "\"";
    area.shape = *named;
    std::string rest, word;
    bool noHref = false;
    // The mark may stand anywhere after the shape, even between numbers.
    while (in >> word) {
        if (word == "nohref")
            noHref = true;
        else
            rest += word + " ";
    }
    if (!ReadNumbers(rest, area.coords)) return "not numbers: " + rest;
    if (noHref)
        area.SetFlag("nohref");
    else
        area.Set("href", "#");
    return {};
}
}  // namespace

AreaList ReadAreaList(const std::string& text) {
    AreaList list;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines still count, so an error names the line as an editor numbers it.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos ||
            line[line.find_first_not_of(" \t\r")] == '#')
            continue;
        Area area;
        if (std::string why = ReadLine(line, area); !why.empty()) {
            list.error = "line " + std::to_string(number) + ": " + why;
            return list;
        }
        list.areas.push_back(std::move(area));
    }
    return list;
}
