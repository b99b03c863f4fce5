// A node of a loaded scene: a name, an active flag, a transform in screen
// pixels (y up, rotation in degrees counter-clockwise), a size and pivot,
// ordered children (child order is draw order) and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class World;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Local values are relative to the parent; world values compose them.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Vector3 Position() const { return Placement().position; }
    void SetPosition(Vector3 position);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    float Rotation() const { return Placement().rotation.degrees; }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 WorldScale() const { return Placement().scale; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // Maps a point of this object's own rectangle space (origin at the pivot,
    // unscaled, unrotated) to the screen, and back.
    Vector2 LocalToScreen(Vector2 local) const;
    Vector2 ScreenToLocal(Vector2 screen) const;

    SceneObject* Parent() const { return parent_; }
    // Moves the object under another parent (nullptr: a root of its scene),
    // keeping its world position.
    void SetParent(SceneObject* parent);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const;
    // "A/B/C" below this object; empty segments (a trailing slash) are skipped.
    SceneObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

    // Nothing is found on a destroyed object, though it lives to the end of the frame.
    template<typename T>
    T* GetComponent() const
    {
        if (destroyed_)
            return nullptr;
        for (auto& component : components_) {
            T* typed = nullptr;
            if constexpr (KindOf<T>)
                typed = KindCast<T>(component.get());
            else
                typed = dynamic_cast<T*>(component.get());
            if (typed && !typed->IsDestroyed())
                return typed;
        }
        return nullptr;
    }
    template<typename T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (auto* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }
    template<typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Keeps the object (moved to the root level) alive across scene loads.
    void MarkPersistent();
    bool IsPersistent() const;
    // Torn down at the end of the frame; harmless to call twice.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    World& OwnerWorld() const { return *world_; }

private:
    friend class World;
    SceneObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);

    World* world_;
    std::uint64_t id_ = 0;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Vector2 size_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    SceneObject* parent_ = nullptr;
    // ActiveInHierarchy, valid while the world's activation count is unchanged.
    mutable std::uint64_t activeCheckedAt_ = 0;
    mutable bool activeInHierarchy_ = true;
    // The composed world placement, valid while the world's transform count
    // is unchanged: the parents' placements are composed once, not walked up
    // again for every position asked.
    struct WorldPlacement {
        Vector3 position;
        Vector3 scale{1, 1, 1};
        Turning rotation;
    };
    const WorldPlacement& Placement() const;
    mutable std::uint64_t placedAt_ = 0;
    mutable WorldPlacement placement_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
