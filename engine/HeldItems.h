// The items fingers carry now and the areas they light, by object id, for
// the draw list to show lifted and lit (platform/HeldItem.h). Ids are never
// reused, so an item that has gone is simply no longer found.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

class HeldItems {
public:
    void Lift(std::uint64_t item)
    {
        if (!Find(item))
            held_.push_back({item, 0});
    }
    void Hover(std::uint64_t item, std::uint64_t area)
    {
        if (Held* held = Find(item))
            held->litArea = area;
    }
    void SetDown(std::uint64_t item)
    {
        std::erase_if(held_, [&](const Held& held) { return held.item == item; });
    }
    void Clear() { held_.clear(); }

    bool IsLifted(std::uint64_t item) const
    {
        return std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.item == item; });
    }
    bool IsLit(std::uint64_t area) const
    {
        return area && std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.litArea == area; });
    }
    bool Empty() const { return held_.empty(); }

private:
    struct Held {
        std::uint64_t item;
        std::uint64_t litArea;
    };
    Held* Find(std::uint64_t item)
    {
        auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.item == item; });
        return found == held_.end() ? nullptr : &*found;
    }
    std::vector<Held> held_;
};
