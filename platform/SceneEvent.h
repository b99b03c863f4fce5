// Events that scene data binds listeners to; raising one calls every listener
// in the order they were bound. An event with no listener does nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class SceneObject;
struct PointerEvent;

// A listener's registration (EventOf::Subscribe): moving it moves the
// registration, dropping it removes the listener. It may outlive its event,
// so an owner whose events come from objects that live longer or shorter
// than it keeps one of these per event and needs no guard of its own.
class [[nodiscard]] Subscription {
public:
    using Remover = std::function<void(std::size_t)>;

    Subscription() = default;
    Subscription(std::weak_ptr<Remover> remover, std::size_t token)
        : remover_(std::move(remover))
        , token_(token)
    {
    }
    Subscription(Subscription&& other) noexcept
        : remover_(std::move(other.remover_))
        , token_(std::exchange(other.token_, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Remove();
            remover_ = std::move(other.remover_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    ~Subscription() { Remove(); }
    void Remove()
    {
        if (auto remover = remover_.lock(); remover && token_ != 0)
            (*remover)(token_);
        remover_.reset();
        token_ = 0;
    }
    bool Active() const { return token_ != 0 && !remover_.expired(); }

private:
    std::weak_ptr<Remover> remover_;
    std::size_t token_ = 0;
};

template<typename... Args>
class EventOf {
public:
    using Listener = std::function<void(Args...)>;

    EventOf() = default;
    // A copy has the listeners but none of the subscriptions: those stay
    // with the event they were made on.
    EventOf(const EventOf& other) { CopyListeners(other); }
    EventOf& operator=(const EventOf& other)
    {
        if (this != &other)
            CopyListeners(other);
        return *this;
    }

    // The token removes this listener again.
    std::size_t AddListener(Listener listener)
    {
        listeners_.push_back({++lastToken_, std::make_shared<Entry>(Entry{std::move(listener)})});
        return lastToken_;
    }
    // The listener stays until the subscription goes.
    Subscription Subscribe(Listener listener)
    {
        if (!remover_)
            remover_ = std::make_shared<Subscription::Remover>([this](std::size_t token) { RemoveListener(token); });
        return Subscription(remover_, AddListener(std::move(listener)));
    }
    void RemoveListener(std::size_t token)
    {
        std::erase_if(listeners_, [token](const Slot& slot) {
            if (slot.token != token)
                return false;
            slot.entry->removed = true;
            return true;
        });
    }
    void RemoveAllListeners()
    {
        for (auto& slot : listeners_)
            slot.entry->removed = true;
        listeners_.clear();
    }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add listeners while the event runs; those wait for the
    // next raise, so the copy is deliberate. One removed while the event runs
    // is not called any more (its owner may be gone); a listener may even
    // free the event itself, so the loop reads only its own copy.
    void Invoke(Args... args) const
    {
        auto listeners = listeners_;
        for (auto& slot : listeners)
            if (!slot.entry->removed)
                slot.entry->listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        bool removed = false;
    };
    struct Slot {
        std::size_t token;
        std::shared_ptr<Entry> entry;
    };
    void CopyListeners(const EventOf& other)
    {
        RemoveAllListeners();
        for (auto& slot : other.listeners_)
            listeners_.push_back({slot.token, std::make_shared<Entry>(Entry{slot.entry->listener})});
        lastToken_ = other.lastToken_;
    }
    std::vector<Slot> listeners_;
    std::size_t lastToken_ = 0;
    std::shared_ptr<Subscription::Remover> remover_;
};

class SceneEvent : public EventOf<> { };
class CompleteWithDataEvent : public EventOf<SceneObject*> { };
class UserGestureComplete : public EventOf<const PointerEvent&> { };
