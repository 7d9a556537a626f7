#pragma once
// A few worker threads for work that is split by rows or by bytes: a large
// picture's decode, a large file's read. The threads are started once, on
// the first split, and only work above a size is split, so that small
// pictures never wait for a thread. A call returns when every part is done.
#include <cstddef>

namespace work {

// Threads that share a split call's parts, the caller's own included:
// min(hardware threads, 8).
unsigned PoolThreads();

// Parts to split work of `bytes` into, and never more than `units` (rows,
// chunks): 1 below the size where a split pays, at most PoolThreads().
unsigned PartsFor(std::size_t bytes, std::size_t units);

// Runs job(context, part) for every part in [0, parts) on the pool and on
// the calling thread, and returns when all have run. The parts must not
// throw and must not touch what another part writes. A call from inside a
// part, or while another thread's call runs, does its parts in place.
using PartJob = void (*)(void* context, unsigned part);
void RunParts(unsigned parts, PartJob job, void* context);

// The same with any callable.
template <class F>
void RunParts(unsigned parts, F&& f) {
    RunParts(
        parts, [](void* c, unsigned part) { (*static_cast<F*>(c))(part); }, &f);
}

// Test seam: work of at least `bytes` is split into `parts` parts (still
// no more than its units), whatever the pool's size; Reset goes back to the
// pool's own rule.
void ForceSplit(std::size_t bytes, unsigned parts);
void ResetSplit();

// The first unit of part `part` when `units` are cut into `parts` parts
// as evenly as they go; part `parts` gives `units`.
inline std::size_t PartBegin(std::size_t units, unsigned parts, unsigned part) {
    return units / parts * part + (units % parts) * part / parts;
}

}  // namespace work
