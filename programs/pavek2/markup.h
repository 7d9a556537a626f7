#pragma once
// The "##" markup of the built-in text: how it is cut into words, which
// words are links and where lines break by force.
#include <optional>
#include <string_view>

// Each of these ends a word and belongs to it.
inline constexpr std::string_view kWordDelimiters = " .;:!?\n";

// The next word of `remaining` (up to and including the first delimiter),
// removed from it. Nothing when no delimiter is left: text behind the last
// delimiter is never a word.
std::optional<std::string_view> NextWord(std::string_view& remaining);

// A word as it is placed: without its newline and without its "##".
struct MarkedWord {
    std::string_view text;
    bool breaksLine = false;  // it held a newline: the line ends before it
    bool isLink = false;
};

MarkedWord ApplyMarkup(std::string_view word);
