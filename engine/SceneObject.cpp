/*
 * Implements the nodes of a scene tree: each owns its children and components and points back to
 * its parent and to the shared world. Changes to activity, placement or tree order are reported to
 * the world, whose activation and transform counters tell a node whether its cached results still
 * hold. Stale caches are recomputed on demand, going up through the parents. Taking a node out of
 * its place, adding it as a root and destroying it go through the world.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

// The world is kept as a plain pointer and must outlive the object, because the destructor still
// calls it.
SceneObject::SceneObject(World& world, std::string name)
    : world_(&world)
    , name_(std::move(name))
{
}

SceneObject::~SceneObject()
{
    // Lookups by id must never reach freed memory, also for objects of a
    // scene that failed to load and was never adopted.
    world_->ForgetObject(*this);
}

bool SceneObject::ActiveInHierarchy() const
{
    // Asked for every component every frame; activations and moves are rare.
    std::uint64_t now = world_->ActivationCount();
    if (activeCheckedAt_ != now) {
        activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->ActiveInHierarchy());
        activeCheckedAt_ = now;
    }
    return activeInHierarchy_;
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    // Read before activeSelf_ changes, so the world is handed the state the object had until now.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    world_->ActivationChanged();
    if (world_->IsLiving(*this))
        world_->OnActiveChanged(*this, wasActive);
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    localPosition_ = position;
    world_->TransformChanged();
}

void SceneObject::SetLocalRotation(float degrees)
{
    localRotation_ = degrees;
    world_->TransformChanged();
}

void SceneObject::SetLocalScale(Vector3 scale)
{
    localScale_ = scale;
    world_->TransformChanged();
}

// The reference points at the cached member, so a later recompute overwrites what the caller sees;
// copy it to keep an old placement.
const SceneObject::WorldPlacement& SceneObject::Placement() const
{
    std::uint64_t now = world_->TransformCount();
    if (placedAt_ == now)
        return placement_;
    if (!parent_) {
        placement_ = {localPosition_, localScale_, Turning(localRotation_)};
    } else {
        const WorldPlacement& up = parent_->Placement();
        // Scale, then turn, then shift. With a parent at (10, 5), scale 2 and no rotation, local
        // (3, 1) scales to (6, 2) and lands at (16, 7). Depth is only added, never scaled.
        Vector2 scaled{localPosition_.x * up.scale.x, localPosition_.y * up.scale.y};
        Vector2 xy = up.position.XY() + up.rotation.Apply(scaled);
        placement_ = {{xy.x, xy.y, up.position.z + localPosition_.z},
            {up.scale.x * localScale_.x, up.scale.y * localScale_.y, up.scale.z * localScale_.z},
            Turning(up.rotation.degrees + localRotation_)};
    }
    placedAt_ = now;
    return placement_;
}

Vector2 SceneObject::LocalToScreen(Vector2 local) const
{
    const WorldPlacement& placed = Placement();
    Vector2 scaled{local.x * placed.scale.x, local.y * placed.scale.y};
    return placed.position.XY() + placed.rotation.Apply(scaled);
}

Vector2 SceneObject::ScreenToLocal(Vector2 screen) const
{
    const WorldPlacement& placed = Placement();
    Vector3 scale = placed.scale;
    Vector2 offset = placed.rotation.Undo(screen - placed.position.XY());
    // A zero scale cannot be undone, so that axis gives 0 instead of dividing by zero.
    return {scale.x == 0 ? 0 : offset.x / scale.x, scale.y == 0 ? 0 : offset.y / scale.y};
}

void SceneObject::SetPosition(Vector3 position)
{
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    Vector2 local = parent_->ScreenToLocal(position.XY());
    SetLocalPosition({local.x, local.y, position.z - parent_->Position().z});
}

// Keeps the world position across the move, but local rotation and scale stay as they are, so
// their world values follow the new parent. The object becomes the last child there.
void SceneObject::SetParent(SceneObject* parent)
{
    if (parent == parent_)
        return;
    for (SceneObject* up = parent; up; up = up->parent_)
        if (up == this)
            return;  // a cycle would lose the subtree
    // Position, activity and root status are all read while the object still hangs in its old
    // place.
    Vector3 world = Position();
    bool wasActive = ActiveInHierarchy();
    bool persistentRoot = !parent_ && world_->IsPersistentRoot(*this);
    auto owned = world_->Detach(*this);
    if (!owned)
        return;
    parent_ = parent;
    world_->TreeChanged();
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        world_->AttachRoot(std::move(owned), persistentRoot);
    SetPosition(world);
    world_->OnActiveChanged(*this, wasActive);
}

SceneObject* SceneObject::Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

// An empty path gives the object itself, and empty segments are skipped, so "/A//B" equals "A/B".
// Only the first living child of a name is followed: if it lacks the next segment the result is
// null, even when a later namesake has it.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty())
            continue;
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (!child->destroyed_ && child->name_ == segment) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

int SceneObject::SiblingIndex() const
{
    if (!parent_)
        return 0;
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current)
        return;
    // Ownership is taken out first, so erase drops an empty slot and not the object. The index
    // counts after removal: in A B C D, moving A to 2 leaves B C D, then gives B C A D.
    auto owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
    world_->TreeChanged();
}

void SceneObject::SetAsLastSibling()
{
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->object_ = this;
    // Taken before the move empties the pointer; it stays valid if the list grows, since the list
    // holds pointers.
    Component& attached = *component;
    components_.push_back(std::move(component));
    world_->OnAttached(attached);
}

void SceneObject::MarkPersistent() { world_->MovePersistent(*this); }

bool SceneObject::IsPersistent() const
{
    // Persistence is a matter of the root alone, so a child's answer changes when it moves to
    // another tree.
    const SceneObject* root = this;
    while (root->parent_)
        root = root->parent_;
    return world_->IsPersistentRoot(*root);
}

void SceneObject::Destroy()
{
    if (destroyed_)
        return;
    world_->OnDestroyRequested(*this);
}
