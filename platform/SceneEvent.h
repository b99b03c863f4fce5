// Events that scene data binds listeners to; raising one calls every listener
// in the order they were bound. An event with no listener does nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class SceneObject;
struct PointerEvent;

template<typename... Args>
class EventOf {
public:
    using Listener = std::function<void(Args...)>;

    // The token removes this listener again.
    std::size_t AddListener(Listener listener)
    {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    void RemoveListener(std::size_t token)
    {
        std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add listeners while the event runs; those wait for the
    // next raise, so the copy is deliberate.
    void Invoke(Args... args) const
    {
        auto listeners = listeners_;
        for (auto& entry : listeners)
            entry.listener(args...);
    }

private:
    struct Entry {
        std::size_t token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::size_t lastToken_ = 0;
};

class SceneEvent : public EventOf<> { };
class CompleteWithDataEvent : public EventOf<SceneObject*> { };
class UserGestureComplete : public EventOf<const PointerEvent&> { };
