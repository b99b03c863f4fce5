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

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add listeners while the event runs; those wait for the
    // next raise, so the copy is deliberate.
    void Invoke(Args... args) const
    {
        auto listeners = listeners_;
        for (auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

class SceneEvent : public EventOf<> { };
class CompleteWithDataEvent : public EventOf<SceneObject*> { };
class UserGestureComplete : public EventOf<const PointerEvent&> { };
