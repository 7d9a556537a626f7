#pragma once
// Movable memory blocks with a lock count: the shape in which the programs
// hold packed pictures and temporary records.
#include <cstddef>
#include <memory>

struct MemoryBlock;
using MemHandle = MemoryBlock*;
using DibHandle = MemHandle;

// Zero-filled. Returns null when the block cannot be had; never throws.
MemHandle MemAlloc(std::size_t bytes);
// As MemAlloc, but its bytes may be anything: for a holder that writes all
// it reads, so that a large block need not be cleared first.
MemHandle MemAllocForOverwrite(std::size_t bytes);
// Pointer to the first byte (null for a null handle); each lock needs an unlock.
void* MemLock(MemHandle h);
void MemUnlock(MemHandle h);
void MemFree(MemHandle h);
std::size_t MemSize(MemHandle h);
int MemLockCount(MemHandle h);
// Blocks alive in this process; lets tests see that nothing leaks.
long MemLiveBlocks();
// Test seam: makes the next N allocations fail (0 = none).
void MemFailNextAllocations(int n);

struct MemBlockFree {
    void operator()(MemHandle h) const { MemFree(h); }
};
// Owns a block: it is freed when its holder goes.
using OwnedBlock = std::unique_ptr<MemoryBlock, MemBlockFree>;
