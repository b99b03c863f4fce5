// The latest entries of a record that grows for as long as the game runs:
// the oldest go once twice the window has gathered, so memory stays bounded
// over any length of play and each entry is moved at most once on average.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

template<typename T>
void KeepLatest(std::vector<T>& entries, std::size_t window, std::size_t& dropped)
{
    if (entries.size() < 2 * window)
        return;
    const std::size_t drop = entries.size() - window;
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped += drop;
}
