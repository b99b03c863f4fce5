// Counts every heap allocation of the benchmark run through a replaced
// global operator new, so that each benchmark can say what it allocates.
#include "bench/HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

// Constant initialisation makes the counters ready before any static constructor that allocates.
std::atomic<std::size_t> HeapCounter::allocations{0};
std::atomic<std::size_t> HeapCounter::allocatedBytes{0};
std::atomic<long long> HeapCounter::liveBytes{0};

namespace {
void* Allocate(std::size_t size)
{
    // malloc may return null for zero bytes, but operator new must not, so one byte is requested
    // while the count still adds 0.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    HeapCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    HeapCounter::allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    // Live bytes use the block's real size, not the requested one, because Free gets only a
    // pointer and must subtract the same amount.
    HeapCounter::liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

void Free(void* memory) noexcept
{
    if (!memory)
        return;
    // The size has to be read before the block is released.
    HeapCounter::liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // This form is noexcept, so an escaping bad_alloc would terminate the program; it becomes a
    // null result instead.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
