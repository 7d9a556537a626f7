/*
 * Checks all replacements first, then copies the page once with them put in; offsets count in the
 * page as given, so callers need not shift them.
 */
#include "page_splice.h"

#include <algorithm>

std::optional<std::string> Spliced(std::string_view page, std::vector<Splice> splices, std::string* why) {
    // Stable, so that insertions at one place keep the order they were given in.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
    std::size_t length = page.size(), at = 0;
    for (const Splice& s : splices) {
        if (s.begin < at || s.end < s.begin || s.end > page.size()) {
            if (why) *why = "The changes overlap one another, so the page was not changed.";
            return std::nullopt;
        }
        // May wrap when the text is shorter than its span, yet the unsigned sum comes out right:
        // 10 + (2 - 5) is 7.
        length += s.text.size() - (s.end - s.begin);
        at = s.end;
    }
    std::string out;
    out.reserve(length);
    at = 0;
    for (const Splice& s : splices) {
        out.append(page.substr(at, s.begin - at));
        out += s.text;
        at = s.end;
    }
    out.append(page.substr(at));
    return out;
}
