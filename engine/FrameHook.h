// The registration of a world's frame hook (World::AddFrameHook).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A frame hook's registration: moving it moves the registration, dropping it
// ends it. It may outlive its world.
class [[nodiscard]] FrameHook {
public:
    struct List {
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::function<void(double)>>> hooks;
    };

    FrameHook() = default;
    FrameHook(std::weak_ptr<List> list, std::uint64_t id)
        : list_(std::move(list))
        , id_(id)
    {
    }
    FrameHook(FrameHook&& other) noexcept
        : list_(std::move(other.list_))
        , id_(std::exchange(other.id_, 0))
    {
    }
    FrameHook& operator=(FrameHook&& other) noexcept;
    ~FrameHook() { Remove(); }
    void Remove();
    bool Active() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<List> list_;
    std::uint64_t id_ = 0;
};
