#pragma once
// gumbo's parse of a page's UTF-8, held to a time and a memory budget.
// gumbo neither stops nor checks an allocation, some pages cost it time
// growing with the square of their size (thousands of nested <div>s), and
// its own clean-up recurses once per level of nesting (a million nested
// <span>s overflow the stack). So every block it takes comes from here:
// past the budget the parse is left, and the tree is freed with the chunks
// its blocks were cut from, never through gumbo.
#include <gumbo.h>

#include <cstddef>
#include <memory>
#include <string_view>

struct GumboArena;

class GumboRun {
   public:
    enum class Outcome { parsed, tooSlow, tooLarge };

    GumboRun(std::string_view utf8, double seconds, std::size_t bytes);
    ~GumboRun();
    GumboRun(const GumboRun&) = delete;
    GumboRun& operator=(const GumboRun&) = delete;

    Outcome Result() const { return m_outcome; }
    // The document; null unless parsed.
    const GumboNode* Document() const { return m_output ? m_output->document : nullptr; }
    // What gumbo held at most, in bytes.
    std::size_t PeakBytes() const;

   private:
    std::unique_ptr<GumboArena> m_arena;
    GumboOutput* m_output = nullptr;
    Outcome m_outcome = Outcome::parsed;
};
