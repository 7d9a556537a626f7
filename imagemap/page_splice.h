#pragma once
// A page remade from its bytes and a few replacements of spans of them:
// every byte outside the spans comes through as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Splice {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// None, with why, when spans overlap or leave the page.
std::optional<std::string> Spliced(std::string_view page, std::vector<Splice> splices, std::string* why);
