// The base of every behaviour. The engine calls the hooks below at fixed
// moments (docs/architecture.md gives the frame order):
//
//   Created    once, when the object is first active in a loaded scene
//              (at scene load, or when it is added or first activated)
//   Enabled    after Created, and whenever component and object become
//              active and enabled again
//   Started    once, before the first Update, after the first Enabled
//   Update     every frame while active and enabled
//   FixedUpdate every fixed step while active and enabled
//   Disabled   when the component or its object stops being active/enabled
//   Destroyed  once, when the object or component is torn down (after Disabled)
//   AppPaused / AppFocused / AppQuitting   platform notices, to every active
//              and enabled component, at the start of the frame
//   TriggerEntered  a 2D collider entered a trigger area on this object
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/TimedRoutine.h"

class SceneObject;

// The kinds the engine's own walks look for on every object every frame (the
// draw list, the pointer and trigger checks): a tag read where asking the
// type system costs a walk of its type tree and name comparisons.
enum class ComponentKind : std::uint8_t { Other, Image, TextLabel, InputField, Button, Animator, PanelGroup, Collider2D };

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    std::uint64_t Id() const { return id_; }
    ComponentKind Kind() const { return kind_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Runs the routine's first step now; the scheduler resumes it later.
    // Starting a routine never stops another.
    void StartRoutine(TimedRoutine routine);
    void StopAllRoutines();

    // Delayed calls by name, run at the routine moment of a later frame.
    void CallLater(std::string name, double gameSeconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    virtual void Created() { }
    virtual void Enabled() { }
    virtual void Started() { }
    // The engine stops calling these once the empty base version has run:
    // most components never override them, and a frame should not pay for
    // asking. An override should not call the base version.
    virtual void Update() { updateIsEmpty_ = true; }
    virtual void FixedUpdate() { fixedUpdateIsEmpty_ = true; }
    virtual void Disabled() { }
    virtual void Destroyed() { }
    virtual void AppPaused(bool /*paused*/) { }
    virtual void AppFocused(bool /*focused*/) { }
    virtual void AppQuitting() { }
    virtual void TriggerEntered(SceneObject& /*other*/) { }

protected:
    // For the final classes that declare a kind of their own (KindOf).
    explicit Component(ComponentKind kind)
        : kind_(kind)
    {
    }

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    std::uint64_t id_ = 0;
    ComponentKind kind_ = ComponentKind::Other;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // Enabled was called and Disabled not yet
    bool destroyed_ = false;
    bool updateIsEmpty_ = false;
    bool fixedUpdateIsEmpty_ = false;
    // Its place in the world's walk, and whether the frame's update and
    // fixed-step lists hold it.
    std::uint32_t walkIndex_ = 0;
    bool inUpdateList_ = false;
    bool inFixedList_ = false;
};

// A class whose components can be told by their tag alone: it declares its
// kind and is final, so no other class can carry the tag.
template<typename T>
concept KindOf = std::is_final_v<T> && requires
{
    T::kind;
};

// The component as a T when it is one: a tag compared, no cast through the
// type tree.
template<KindOf T, typename C>
T* KindCast(C* component)
{
    static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>);
    return component && component->Kind() == T::kind ? static_cast<T*>(component) : nullptr;
}
