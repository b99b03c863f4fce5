/*
 * A component keeps its own flags and hands the rest to its world: changes of the enabled flag are
 * reported there, and timed work is filed there under this component. Those calls follow object_
 * without a test, so it must be set first.
 */
#include "platform/Component.h"

#include "engine/World.h"
#include "platform/SceneObject.h"

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    // Stored before the world is told, so code reacting to the change already sees the new state.
    enabled_ = enabled;
    object_->OwnerWorld().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy(); }

void Component::StartRoutine(TimedRoutine routine) { object_->OwnerWorld().Routines().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { object_->OwnerWorld().Routines().StopAll(*this); }

void Component::CallLater(std::string name, double gameSeconds, std::function<void()> call)
{
    object_->OwnerWorld().Routines().CallLater(*this, std::move(name), gameSeconds, std::move(call));
}

void Component::CancelCall(std::string_view name) { object_->OwnerWorld().Routines().Cancel(*this, name); }

bool Component::IsCallPending(std::string_view name) const { return object_->OwnerWorld().Routines().IsPending(*this, name); }
