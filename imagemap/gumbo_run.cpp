#include "gumbo_run.h"

#include <malloc.h>

#include <chrono>
#include <csetjmp>
#include <cstdlib>

namespace {
// The clock is read once per this many allocations: gumbo allocates for
// every token, so even its slowest stretches come back here often.
constexpr unsigned kClockEvery = 256;

// Before every block gumbo holds, so that all of them can be freed at once.
struct Block {
    Block* previous;
    Block* next;
};
static_assert(sizeof(Block) % alignof(std::max_align_t) == 0, "blocks keep malloc's alignment");
}  // namespace

struct GumboArena {
    Block ring{&ring, &ring};
    std::size_t bytes = 0;
    std::size_t peak = 0;
    std::size_t limit = 0;
    unsigned calls = 0;
    std::chrono::steady_clock::time_point deadline;
    GumboRun::Outcome outcome = GumboRun::Outcome::parsed;
    std::jmp_buf leave;

    void FreeAll() {
        for (Block* b = ring.next; b != &ring;) {
            Block* next = b->next;
            std::free(b);
            b = next;
        }
        ring.next = ring.previous = &ring;
        bytes = 0;
    }
};

namespace {

[[noreturn]] void GiveUp(GumboArena* arena, GumboRun::Outcome why) {
    arena->outcome = why;
    std::longjmp(arena->leave, 1);
}

void* Allocate(void* userdata, std::size_t size) {
    auto* arena = static_cast<GumboArena*>(userdata);
    if (++arena->calls % kClockEvery == 0 && std::chrono::steady_clock::now() > arena->deadline)
        GiveUp(arena, GumboRun::Outcome::tooSlow);
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block) GiveUp(arena, GumboRun::Outcome::tooLarge);
    const std::size_t taken = malloc_usable_size(block);
    if (arena->bytes + taken > arena->limit) {
        std::free(block);
        GiveUp(arena, GumboRun::Outcome::tooLarge);
    }
    arena->bytes += taken;
    if (arena->bytes > arena->peak) arena->peak = arena->bytes;
    block->previous = &arena->ring;
    block->next = arena->ring.next;
    arena->ring.next->previous = block;
    arena->ring.next = block;
    return block + 1;
}

void Deallocate(void* userdata, void* pointer) {
    if (!pointer) return;
    auto* arena = static_cast<GumboArena*>(userdata);
    Block* block = static_cast<Block*>(pointer) - 1;
    block->previous->next = block->next;
    block->next->previous = block->previous;
    arena->bytes -= malloc_usable_size(block);
    std::free(block);
}

// Nothing here has a destructor for the jump back to skip.
GumboOutput* ParseOrGiveUp(GumboArena* arena, const GumboOptions* options, const char* text,
                           std::size_t size) {
    if (setjmp(arena->leave) != 0) return nullptr;
    return gumbo_parse_with_options(options, text, size);
}

}  // namespace

GumboRun::GumboRun(std::string_view utf8, double seconds, std::size_t bytes) : m_arena(new GumboArena) {
    m_arena->limit = bytes;
    m_arena->deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds < 0 ? 0 : seconds));
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = Allocate;
    options.deallocator = Deallocate;
    options.userdata = m_arena.get();
    // Errors are not shown; keeping them would only cost memory.
    options.max_errors = 0;
    m_output = ParseOrGiveUp(m_arena.get(), &options, utf8.data(), utf8.size());
    if (!m_output) {
        m_outcome = m_arena->outcome;
        m_arena->FreeAll();
    }
}

GumboRun::~GumboRun() { m_arena->FreeAll(); }

std::size_t GumboRun::PeakBytes() const { return m_arena->peak; }
