#include "gumbo_run.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {
// The clock is read once per this many allocations: gumbo allocates for
// every token, so even its slowest stretches come back here often.
constexpr unsigned kClockEvery = 256;
// gumbo takes millions of small blocks and gives most back soon (a token's
// buffers): those come from chunks and go back to a list of their size,
// for the next block of that size, a few instructions each way where
// malloc and free took a hundred.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // up to 1 KiB
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr std::uint32_t kLargeClass = 0xFFFFFFFF;
// Under AddressSanitizer every block is malloc's own, so that a read past
// one is caught, in gumbo too.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Before every block gumbo gets: its size class, or kLargeClass.
struct alignas(std::max_align_t) Head {
    std::uint32_t sizeClass;
};
// Before a large block's head, so that all of them can be freed at once.
struct alignas(std::max_align_t) Large {
    Large* previous;
    Large* next;
};
struct Chunk {
    Chunk* next;
};
struct FreeBlock {
    FreeBlock* next;
};
static_assert(sizeof(Head) % alignof(std::max_align_t) == 0, "blocks keep malloc's alignment");
static_assert(sizeof(Large) % alignof(std::max_align_t) == 0, "blocks keep malloc's alignment");
static_assert(kGrain % alignof(std::max_align_t) == 0, "blocks keep malloc's alignment");
constexpr std::size_t kChunkHead = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;
}  // namespace

struct GumboArena {
    Large ring{&ring, &ring};
    Chunk* chunks = nullptr;
    // What is left of the newest chunk.
    char* cut = nullptr;
    char* cutEnd = nullptr;
    FreeBlock* lists[kClasses] = {};
    std::size_t bytes = 0;
    std::size_t peak = 0;
    std::size_t limit = 0;
    unsigned calls = 0;
    std::chrono::steady_clock::time_point deadline;
    GumboRun::Outcome outcome = GumboRun::Outcome::parsed;
    std::jmp_buf leave;

    void FreeAll() {
        for (Large* b = ring.next; b != &ring;) {
            Large* next = b->next;
            std::free(b);
            b = next;
        }
        ring.next = ring.previous = &ring;
        while (chunks) std::free(std::exchange(chunks, chunks->next));
        cut = cutEnd = nullptr;
        std::fill(std::begin(lists), std::end(lists), nullptr);
        bytes = 0;
    }
};

namespace {

[[noreturn]] void GiveUp(GumboArena* arena, GumboRun::Outcome why) {
    arena->outcome = why;
    std::longjmp(arena->leave, 1);
}

// Past the budget the parse is left; the block taken is counted.
void* Taken(GumboArena* arena, void* block, std::size_t bytes) {
    if (!block) GiveUp(arena, GumboRun::Outcome::tooLarge);
    if (arena->bytes + bytes > arena->limit) {
        std::free(block);
        GiveUp(arena, GumboRun::Outcome::tooLarge);
    }
    arena->bytes += bytes;
    if (arena->bytes > arena->peak) arena->peak = arena->bytes;
    return block;
}

void* AllocateLarge(GumboArena* arena, std::size_t size) {
    void* taken = std::malloc(sizeof(Large) + sizeof(Head) + size);
    auto* block = static_cast<Large*>(Taken(arena, taken, taken ? malloc_usable_size(taken) : 0));
    block->previous = &arena->ring;
    block->next = arena->ring.next;
    arena->ring.next->previous = block;
    arena->ring.next = block;
    Head* head = reinterpret_cast<Head*>(block + 1);
    head->sizeClass = kLargeClass;
    return head + 1;
}

// A block of the class from the chunk being cut, a new one when it is used up.
void* Cut(GumboArena* arena, std::size_t sizeClass) {
    const std::size_t need = sizeof(Head) + (sizeClass + 1) * kGrain;
    if (std::size_t(arena->cutEnd - arena->cut) < need) {
        auto* chunk = static_cast<Chunk*>(Taken(arena, std::malloc(kChunkBytes), kChunkBytes));
        chunk->next = arena->chunks;
        arena->chunks = chunk;
        arena->cut = reinterpret_cast<char*>(chunk) + kChunkHead;
        arena->cutEnd = reinterpret_cast<char*>(chunk) + kChunkBytes;
    }
    Head* head = reinterpret_cast<Head*>(arena->cut);
    arena->cut += need;
    head->sizeClass = std::uint32_t(sizeClass);
    return head + 1;
}

void* Allocate(void* userdata, std::size_t size) {
    auto* arena = static_cast<GumboArena*>(userdata);
    if (++arena->calls % kClockEvery == 0 && std::chrono::steady_clock::now() > arena->deadline)
        GiveUp(arena, GumboRun::Outcome::tooSlow);
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kGrain;
    if (!kPooled || sizeClass >= kClasses) return AllocateLarge(arena, size);
    if (FreeBlock* block = arena->lists[sizeClass]) {
        arena->lists[sizeClass] = block->next;
        return block;
    }
    return Cut(arena, sizeClass);
}

void Deallocate(void* userdata, void* pointer) {
    if (!pointer) return;
    auto* arena = static_cast<GumboArena*>(userdata);
    Head* head = static_cast<Head*>(pointer) - 1;
    if (head->sizeClass != kLargeClass) {
        auto* block = static_cast<FreeBlock*>(pointer);
        block->next = arena->lists[head->sizeClass];
        arena->lists[head->sizeClass] = block;
        return;
    }
    Large* block = reinterpret_cast<Large*>(head) - 1;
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
