// Heap use of the benchmark run: HeapCounter.cpp replaces the global
// operator new and delete and counts through here.
#pragma once

#include <atomic>
#include <cstddef>

struct HeapCounter {
    static std::atomic<std::size_t> allocations;
    static std::atomic<std::size_t> allocatedBytes;
    static std::atomic<long long> liveBytes;
};

// Heap use between its creation and now.
struct MemoryProbe {
    std::size_t allocationsAtStart = HeapCounter::allocations.load();
    std::size_t bytesAtStart = HeapCounter::allocatedBytes.load();
    long long liveAtStart = HeapCounter::liveBytes.load();

    std::size_t Allocations() const { return HeapCounter::allocations.load() - allocationsAtStart; }
    std::size_t Bytes() const { return HeapCounter::allocatedBytes.load() - bytesAtStart; }
    long long LiveBytes() const { return HeapCounter::liveBytes.load() - liveAtStart; }
};
