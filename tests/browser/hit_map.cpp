/*
 * Builds the grid of area indices that AreaAt gives, compares it with a browser's grid, and draws
 * either one as text. Cells lie row by row in a single vector, in the order the probe script
 * pushes its own, so the same position means the same pixel in both. Changing the loop order on
 * one side alone would break the comparison.
 */
#include "hit_map.h"

namespace {
std::string Named(int index) { return index < 0 ? std::string("none") : "area " + std::to_string(index); }
}  // namespace

HitMap OurHits(const std::vector<Area>& areas, int width, int height, int step) {
    HitMap map{width, height, step, {}};
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const std::optional<std::size_t> at = AreaAt(areas, {x, y});
            map.hits.push_back(at ? int(*at) : -1);
        }
    return map;
}

std::string HitDifferences(const HitMap& browser, const HitMap& ours, std::size_t most) {
    // The loop below reads both vectors by one index, so grids that differ in shape must return
    // here.
    if (browser.width != ours.width || browser.height != ours.height || browser.step != ours.step ||
        browser.hits.size() != ours.hits.size())
        return "the browser's grid is " + std::to_string(browser.width) + " x " +
               std::to_string(browser.height) + " by " + std::to_string(browser.step) + ", ours " +
               std::to_string(ours.width) + " x " + std::to_string(ours.height) + " by " +
               std::to_string(ours.step) + "\n";
    std::string text;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.hits.size(); ++i) {
        if (browser.hits[i] == ours.hits[i]) continue;
        // Counting goes on past the limit for the closing line: 25 differences with a limit of 20
        // give 20 lines and "and 5 more".
        if (++differing > most) continue;
        // Turns a cell back into its pixel: with width 64 and step 2 there are 32 columns, so cell
        // 37 is column 5 of row 1, pixel (10, 2).
        const int x = int(i) % ours.Columns() * ours.step, y = int(i) / ours.Columns() * ours.step;
        text += "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): the browser hits " +
                Named(browser.hits[i]) + ", AreaAt " + Named(ours.hits[i]) + "\n";
    }
    if (differing > most) text += "and " + std::to_string(differing - most) + " more\n";
    return text;
}

std::string DrawHits(const HitMap& map) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
            const int hit = map.hits[std::size_t(row * map.Columns() + column)];
            // Index 10 draws as 'a', 35 as 'z', and 36 or more as '+'.
            text += hit < 0 ? '.' : hit < 36 ? kDigits[hit] : '+';
        }
        text += '\n';
    }
    return text;
}
