/*
 * Cuts text into words that keep their delimiter, then strips the markup from each. The results
 * are views into the caller's text, which has to outlive them.
 */
#include "markup.h"

std::optional<std::string_view> NextWord(std::string_view& remaining) {
    const std::size_t end = remaining.find_first_of(kWordDelimiters);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view word = remaining.substr(0, end + 1);
    remaining.remove_prefix(end + 1);
    return word;
}

MarkedWord ApplyMarkup(std::string_view word) {
    MarkedWord marked{word};
    // A newline is a delimiter, so it can only be the last character.
    if (marked.text.ends_with('\n')) {
        marked.text.remove_suffix(1);
        marked.breaksLine = true;
    }
    // "##topic " becomes "topic " with isLink set; the trailing space stays and counts towards the
    // link's width.
    if (marked.text.starts_with("##")) {
        marked.text.remove_prefix(2);
        marked.isLink = true;
    }
    return marked;
}
