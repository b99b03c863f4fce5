#include "engine/World.h"

#include <algorithm>
#include <cassert>

#include "engine/MemorySettings.h"
#include "engine/MicrophoneSystem.h"
#include "engine/ObjectPath.h"
#include "engine/NullServices.h"
#include "engine/ResourceStore.h"
#include "engine/PointerDispatch.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"

namespace {
World* currentWorld = nullptr;

template<typename F>
void ForEachInTree(SceneObject& object, F&& visit)
{
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ForEachInTree(*object.Child(i), visit);
}
}

struct World::NullServices {
    MemorySettings store;
    // Under a file, so no folder of that name can ever exist: every resource is missing.
    ResourceStore resources{"/dev/null/no-assets"};
    NullAds ads;
    NullAnalytics analytics;
    NullSteps steps;
    NullGestures gestures;
};

World::World(WorldSettings settings)
    : settings_(settings)
    , scheduler_(*this)
    , pointers_(std::make_unique<PointerDispatch>(*this))
    , microphone_(std::make_unique<MicrophoneSystem>())
    , nullServices_(std::make_unique<NullServices>())
{
    UseServices({});
    if (!currentWorld)
        currentWorld = this;
}

World::~World()
{
    Clear();
    if (currentWorld == this)
        currentWorld = nullptr;
}

void World::Clear()
{
    // Tear the scene down as a scene change does, so that the components see
    // their Disabled and Destroyed moments.
    for (auto& root : sceneRoots_)
        TearDown(*root);
    for (auto& root : persistentRoots_)
        TearDown(*root);
    for (auto& root : sceneRoots_)
        ForgetIds(*root);
    for (auto& root : persistentRoots_)
        ForgetIds(*root);
    sceneRoots_.clear();
    persistentRoots_.clear();
    pendingDestroy_.clear();
    instances_.clear();
}

World* World::Current() { return currentWorld; }
void World::MakeCurrent() { currentWorld = this; }

SceneObject& World::CreateObject(std::string name, SceneObject* parent)
{
    auto object = NewDetachedObject(std::move(name));
    SceneObject& created = *object;
    TreeChanged();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
        if (parent->ActiveInHierarchy())
            BringToLife(created);
    } else {
        sceneRoots_.push_back(std::move(object));
        BringToLife(created);
    }
    return created;
}

std::unique_ptr<SceneObject> World::NewDetachedObject(std::string name)
{
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    object->id_ = nextId_++;
    objects_[object->id_] = object.get();
    return object;
}

void World::AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child)
{
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
    TreeChanged();
}

void World::AdoptRoots(std::vector<std::unique_ptr<SceneObject>> roots)
{
    TreeChanged();
    std::vector<SceneObject*> adopted;
    for (auto& root : roots) {
        adopted.push_back(root.get());
        sceneRoots_.push_back(std::move(root));
    }
    LayoutCanvases();
    for (SceneObject* root : adopted)
        if (!root->IsDestroyed())
            BringToLife(*root);
}

void World::AttachRoot(std::unique_ptr<SceneObject> object, bool persistent)
{
    object->parent_ = nullptr;
    (persistent ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
    TreeChanged();
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object)
{
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
        auto found = std::find_if(list.begin(), list.end(), [&](auto& item) { return item.get() == &object; });
        if (found == list.end())
            return nullptr;
        auto owned = std::move(*found);
        list.erase(found);
        TreeChanged();
        return owned;
    };
    if (object.parent_)
        return take(object.parent_->children_);
    if (auto owned = take(sceneRoots_))
        return owned;
    return take(persistentRoots_);
}

SceneObject* World::FindObject(std::uint64_t id) const
{
    auto found = objects_.find(id);
    if (found == objects_.end() || found->second->IsDestroyed())
        return nullptr;
    return found->second;
}

Component* World::RememberedInstance(std::type_index type) const
{
    auto found = instances_.find(type);
    return found == instances_.end() ? nullptr : FindComponent(found->second);
}

Component* World::FindComponent(std::uint64_t id) const
{
    auto found = components_.find(id);
    // A component of a destroyed object is gone with it, though torn down later.
    if (found == components_.end() || found->second->IsDestroyed() || found->second->Object().IsDestroyed())
        return nullptr;
    return found->second;
}

std::vector<SceneObject*> World::Roots() const
{
    std::vector<SceneObject*> roots;
    for (auto& root : persistentRoots_)
        roots.push_back(root.get());
    for (auto& root : sceneRoots_)
        roots.push_back(root.get());
    return roots;
}

namespace {
int SortOrderOf(const SceneObject& root)
{
    auto* canvas = root.GetComponent<Canvas>();
    return canvas ? canvas->sortOrder : 0;
}
}

std::vector<SceneObject*> World::RootsInDrawOrder() const
{
    auto roots = Roots();
    std::stable_sort(
        roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) { return SortOrderOf(*a) < SortOrderOf(*b); });
    return roots;
}

void World::RefreshWalkLists()
{
    // A canvas's sort order is a plain field that data may change at any
    // time; comparing the few roots' orders is cheaper than a walk.
    if (!walkListsStale_) {
        for (auto& [canvas, order] : walkRootOrder_)
            if (canvas && canvas->sortOrder != order)
                walkListsStale_ = true;
        if (!walkListsStale_)
            return;
    }
    walkListsStale_ = false;
    walkRoots_ = RootsInDrawOrder();
    walkRootOrder_.clear();
    walkComponents_.clear();
    walkColliders_.clear();
    // The old lists may hold components freed since: they are dropped unread.
    updateList_.clear();
    fixedList_.clear();
    for (SceneObject* root : walkRoots_) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        walkRootOrder_.emplace_back(canvas, canvas ? canvas->sortOrder : 0);
        ForEachInTree(*root, [&](SceneObject& object) {
            if (object.destroyed_)
                return;
            for (auto& component : object.components_) {
                component->walkIndex_ = static_cast<std::uint32_t>(walkComponents_.size());
                component->inUpdateList_ = false;
                component->inFixedList_ = false;
                walkComponents_.push_back(component.get());
                if (auto* collider = KindCast<Collider2D>(component.get()))
                    walkColliders_.push_back(collider);
            }
        });
    }
    // In walk order already: appending keeps the lists sorted.
    for (Component* component : walkComponents_)
        ListForFrame(*component);
}

void World::ListForFrame(Component& component)
{
    // A list that is stale is built again, whole, before the next walk; until
    // then no position in it can be trusted.
    if (walkListsStale_ || component.destroyed_ || !component.enabledNotified_)
        return;
    auto insert = [&](std::vector<Component*>& list, bool& listed) {
        if (listed)
            return;
        listed = true;
        auto at = list.end();
        if (!list.empty() && list.back()->walkIndex_ > component.walkIndex_)
            at = std::lower_bound(list.begin(), list.end(), component.walkIndex_,
                [](const Component* each, std::uint32_t index) { return each->walkIndex_ < index; });
        list.insert(at, &component);
    };
    if (!component.started_ || !component.updateIsEmpty_)
        insert(updateList_, component.inUpdateList_);
    if (!component.fixedUpdateIsEmpty_)
        insert(fixedList_, component.inFixedList_);
}

void World::PruneFrameLists()
{
    if (walkListsStale_)
        return;
    auto prune = [](std::vector<Component*>& list, bool Component::*listed, auto&& keep) {
        std::erase_if(list, [&](Component* component) {
            if (keep(*component))
                return false;
            component->*listed = false;
            return true;
        });
    };
    auto living = [](const Component& component) { return !component.destroyed_ && component.enabledNotified_; };
    prune(updateList_, &Component::inUpdateList_,
        [&](const Component& component) { return living(component) && (!component.started_ || !component.updateIsEmpty_); });
    prune(fixedList_, &Component::inFixedList_,
        [&](const Component& component) { return living(component) && !component.fixedUpdateIsEmpty_; });
}

const std::vector<Collider2D*>& World::Colliders()
{
    if (walking_ == 0)
        RefreshWalkLists();
    return walkColliders_;
}

SceneObject* World::FindByPath(std::string_view path) const { return FindInRoots(Roots(), path); }

bool World::IsPersistentRoot(const SceneObject& object) const
{
    return std::any_of(persistentRoots_.begin(), persistentRoots_.end(), [&](auto& root) { return root.get() == &object; });
}

void World::MovePersistent(SceneObject& object)
{
    TreeChanged();
    SceneObject* root = &object;
    if (object.parent_) {
        // Only whole roots survive a scene change; a child is lifted out first.
        auto owned = Detach(object);
        owned->parent_ = nullptr;
        TransformChanged();
        persistentRoots_.push_back(std::move(owned));
        return;
    }
    if (IsPersistentRoot(*root))
        return;
    auto owned = Detach(*root);
    if (owned)
        persistentRoots_.push_back(std::move(owned));
}

// --- lifecycle -----------------------------------------------------------

void World::OnAttached(Component& component)
{
    component.id_ = nextId_++;
    components_[component.id_] = &component;
    TreeChanged();
    SceneObject& object = component.Object();
    // An object already living gives a new component its moments now;
    // objects still being built get them when they are adopted.
    if (object.ActiveInHierarchy() && !object.IsDestroyed() && IsLiving(object))
        WakeUp(component);
}

void World::WakeUp(Component& component)
{
    if (component.destroyed_)
        return;
    if (!component.created_) {
        component.created_ = true;
        component.Created();
    }
    // Created may have destroyed, disabled or deactivated it.
    if (component.enabled_ && !component.enabledNotified_ && !component.destroyed_ && component.Object().ActiveInHierarchy()) {
        component.enabledNotified_ = true;
        ListForFrame(component);
        component.Enabled();
    }
}

bool World::IsLiving(const SceneObject& object) const
{
    const SceneObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    auto holds
        = [&](auto& list) { return std::any_of(list.begin(), list.end(), [&](auto& item) { return item.get() == root; }); };
    return holds(sceneRoots_) || holds(persistentRoots_);
}

void World::BringToLife(SceneObject& object)
{
    if (!object.activeSelf_ || object.destroyed_)
        return;
    // A component's Created may add components or children; index loops see them.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        WakeUp(*object.components_[i]);
    // A child that turns persistent in its Created leaves this list; walk a
    // copy so that the sibling after it is not skipped.
    std::vector<SceneObject*> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_)
        children.push_back(child.get());
    for (SceneObject* child : children)
        BringToLife(*child);
}

void World::PutToSleep(SceneObject& object)
{
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        scheduler_.StopAll(component);
        if (component.enabledNotified_) {
            component.enabledNotified_ = false;
            component.Disabled();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        PutToSleep(*object.children_[i]);
}

void World::OnActiveChanged(SceneObject& object, bool wasActive)
{
    bool isActive = object.ActiveInHierarchy();
    if (wasActive == isActive)
        return;
    if (isActive)
        BringToLife(object);
    else
        PutToSleep(object);
}

void World::OnComponentEnabledChanged(Component& component)
{
    if (!component.Object().ActiveInHierarchy() || component.destroyed_)
        return;
    if (component.enabled_ && !component.enabledNotified_) {
        WakeUp(component);
    } else if (!component.enabled_ && component.enabledNotified_) {
        component.enabledNotified_ = false;
        component.Disabled();
    }
}

void World::OnDestroyRequested(SceneObject& object)
{
    // The object is gone for the game at once; its memory goes at the end of the frame.
    TreeChanged();
    ForEachInTree(object, [&](SceneObject& each) {
        each.destroyed_ = true;
        for (auto& component : each.components_)
            scheduler_.StopAll(*component);
    });
    pendingDestroy_.push_back(&object);
}

void World::TearDown(SceneObject& object)
{
    for (auto& child : object.children_)
        TearDown(*child);
    for (auto& component : object.components_) {
        scheduler_.StopAll(*component);
        scheduler_.CancelAllCalls(*component);
        if (component->enabledNotified_) {
            component->enabledNotified_ = false;
            component->Disabled();
        }
        if (component->created_ && !component->destroyed_) {
            component->destroyed_ = true;
            component->Destroyed();
        }
        component->destroyed_ = true;
    }
    object.destroyed_ = true;
}

void World::ForgetObject(const SceneObject& object)
{
    TreeChanged();
    for (auto& component : object.components_)
        components_.erase(component->id_);
    objects_.erase(object.id_);
}

void World::ForgetIds(SceneObject& object)
{
    ForEachInTree(object, [&](SceneObject& each) { ForgetObject(each); });
}

// --- the frame -----------------------------------------------------------

template<typename F>
void World::ForEachLiveComponent(F&& visit)
{
    ForEachLiveComponentThat([](const Component&) { return true; }, visit);
}

template<typename Wanted, typename F>
void World::ForEachLiveComponentThat(Wanted&& wanted, F&& visit)
{
    // Callbacks may add, remove or move objects: the walk goes over the list
    // as it stood when it began, and nothing is freed before the end of the
    // frame, so its pointers stay valid. A walk begun inside another (a quit
    // notice from an Update) takes a copy of its own.
    // The cheap question first: most components want nothing of most walks.
    auto visitLive = [&](Component* component) {
        if (wanted(*component) && !component->destroyed_ && component->enabledNotified_ && component->IsActiveAndEnabled())
            visit(*component);
    };
    if (walking_ > 0) {
        std::vector<Component*> snapshot = walkComponents_;
        for (Component* component : snapshot)
            visitLive(component);
        return;
    }
    RefreshWalkLists();
    ++walking_;
    // Indexes, because a callback's changes only mark the lists stale.
    std::size_t count = walkComponents_.size();
    for (std::size_t i = 0; i < count; ++i)
        visitLive(walkComponents_[i]);
    --walking_;
}

void World::Step(double frameSeconds)
{
    ++frame_;
    // A frame that begins in the background lends its seconds to the wall
    // clock only: on a phone the game is frozen while it is away.
    bool away = inBackground_;
    double seconds = frame_ > 0 ? frameSeconds : 0;
    realTime_ += seconds;
    if (away)
        backgroundSeconds_ += seconds;
    else
        gameTime_ += seconds * timeScale_;
    // Frame 0 starts the clocks, so it has no duration: game time is always
    // the sum of the frame times.
    frameTime_ = away ? 0 : seconds * timeScale_;
    realFrameTime_ = away ? 0 : seconds;

    // 1. Platform notices, and work that services queued for the main thread.
    // A hook may add or end hooks: those it adds run from the next frame,
    // those it ends run no more.
    auto& hooks = frameHooks_->hooks;
    for (std::size_t i = 0, count = hooks.size(); i < count; ++i)
        if (auto hook = hooks[i].second)
            hook(realFrameTime_);
    std::erase_if(hooks, [](const auto& entry) { return !entry.second; });
    DeliverNotices();
    if (inBackground_) {
        // Only the notices reach the game; input and service work wait for
        // the return. The window may still show the frozen scene.
        if (draw_)
            draw_();
        return;
    }
    // 2. Input of this frame.
    input_.Sample();
    services_.microphone->Advance(realFrameTime_);
    LayoutCanvases();
    // 3. Fixed steps.
    RunFixedSteps();
    // 4. UI pointer dispatch.
    pointers_->Dispatch();
    // 5. Started, then Update, for every active and enabled component.
    UpdateComponents();
    // 6. Routines whose wait is over, and delayed calls.
    scheduler_.ResumeTimed();
    // 7. Drawing.
    if (draw_)
        draw_();
    // 8. End-of-frame routines.
    scheduler_.ResumeEndOfFrame();
    // 9. Teardown and scene changes. This comes last so that anything that
    // destroyed an object earlier in the frame still found it until now.
    FinishFrame();
    // What the frame changed, the new scene's start included, goes out in one write.
    if (saveHook_)
        saveHook_();
}

void World::DeliverNotices()
{
    // Work queued while the app was away is delivered once it is back.
    bool wasAway = inBackground_;
    auto runPosted = [this] {
        auto posted = std::exchange(posted_, {});
        for (auto& work : posted)
            work();
    };
    if (!wasAway)
        runPosted();
    for (auto& notice : device_.TakeNotices()) {
        if (notice.kind == DeviceState::Notice::Kind::Pause)
            inBackground_ = notice.value;
        ForEachLiveComponent([&](Component& component) {
            if (notice.kind == DeviceState::Notice::Kind::Pause)
                component.AppPaused(notice.value);
            else
                component.AppFocused(notice.value);
        });
        // A phone takes the fingers away from an app that goes to the
        // background; a drag in progress must not wait for a release that never comes.
        if (notice.kind == DeviceState::Notice::Kind::Pause && notice.value)
            input_.CancelFingers();
        // A paused app may be killed without another frame.
        if (notice.kind == DeviceState::Notice::Kind::Pause && notice.value && saveHook_)
            saveHook_();
    }
    if (wasAway && !inBackground_)
        runPosted();
}

void World::RunFixedSteps()
{
    int steps = 0;
    while (fixedTime_ + settings_.fixedStep <= gameTime_ + 1e-7 && steps < settings_.maximumFixedStepsPerFrame) {
        fixedTime_ += settings_.fixedStep;
        inFixedStep_ = true;
        // Those listed as the step begins, as every walk.
        RefreshWalkLists();
        fixedUpdating_ = fixedList_;
        for (Component* component : fixedUpdating_)
            if (component->started_ && !component->fixedUpdateIsEmpty_ && !component->destroyed_ && component->enabledNotified_
                && component->IsActiveAndEnabled())
                component->FixedUpdate();
        PruneFrameLists();
        pointers_->CheckTriggers();
        inFixedStep_ = false;
        input_.FixedStepSeen();
        ++steps;
    }
    // A long stall drops the steps it cannot catch up with.
    if (steps == settings_.maximumFixedStepsPerFrame && fixedTime_ + settings_.fixedStep <= gameTime_)
        fixedTime_ = gameTime_;
}

void World::UpdateComponents()
{
    // Those live as the pass begins, as every walk: every Started of the
    // frame comes before its first Update.
    RefreshWalkLists();
    updating_.clear();
    for (Component* component : updateList_)
        if (!component->destroyed_ && component->enabledNotified_ && component->IsActiveAndEnabled())
            updating_.push_back(component);
    for (Component* component : updating_) {
        if (!component->started_ && !component->destroyed_ && component->IsActiveAndEnabled()) {
            component->started_ = true;
            component->Started();
        }
    }
    for (Component* component : updating_)
        if (!component->updateIsEmpty_ && component->started_ && !component->destroyed_ && component->enabledNotified_
            && component->IsActiveAndEnabled())
            component->Update();
    PruneFrameLists();
}

void World::FinishFrame()
{
    if (quitRequested_)
        DeliverQuit();

    auto pending = std::exchange(pendingDestroy_, {});
    for (SceneObject* object : pending) {
        // A parent destroyed in the same frame takes it along.
        bool underDestroyedParent = false;
        for (SceneObject* up = object->parent_; up; up = up->parent_)
            if (std::find(pending.begin(), pending.end(), up) != pending.end())
                underDestroyedParent = true;
        if (underDestroyedParent)
            continue;
        TearDown(*object);
        ForgetIds(*object);
        auto owned = Detach(*object);
        owned.reset();
    }

    if (!pendingScene_.empty()) {
        auto name = std::exchange(pendingScene_, {});
        LoadSceneNow(name);
    }
}

void World::DeliverQuit()
{
    if (quitDelivered_)
        return;
    quitDelivered_ = true;
    quitRequested_ = true;
    ForEachLiveComponent([](Component& component) { component.AppQuitting(); });
    if (saveHook_)
        saveHook_();
    Record("quit", "");
}

void World::Record(std::string kind, std::string text, std::string detail)
{
    trace_.Add({frame_ < 0 ? 0 : frame_, gameTime_, std::move(kind), std::move(text), std::move(detail)});
}

void World::RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }

bool World::LoadSceneNow(const std::string& name)
{
    if (!sceneBuilder_) {
        Log::Error("No scene builder: cannot load \"" + name + "\"");
        return false;
    }
    auto built = sceneBuilder_(*this, name);
    if (!built) {
        // Bad scene data never takes the player down: the current scene stays.
        Log::Error("Scene \"" + name + "\" cannot be loaded: " + built.Error().Describe());
        return false;
    }
    // Objects of the old scene waiting for the end of the frame go with it now.
    std::erase_if(pendingDestroy_, [](SceneObject* object) { return !object->IsPersistent(); });
    auto old = std::exchange(sceneRoots_, {});
    for (auto& root : old)
        TearDown(*root);
    for (auto& root : old)
        ForgetIds(*root);
    old.clear();
    activeSceneName_ = name;
    Record("scene", name);
    AdoptRoots(std::move(built.Value()));
    ++scenesLoaded_;
    return true;
}

void World::LayoutCanvases()
{
    auto layOut = [&](SceneObject* root) {
        auto* canvas = root->GetComponent<Canvas>();
        if (!canvas)
            return;
        root->SetPivot({0, 0});
        root->SetLocalPosition({canvas->offsetMin.x, canvas->offsetMin.y, 0});
        root->SetLocalRotation(0);
        root->SetLocalScale({1, 1, 1});
        root->SetSize({settings_.screenSize.x - canvas->offsetMin.x + canvas->offsetMax.x,
            settings_.screenSize.y - canvas->offsetMin.y + canvas->offsetMax.y});
    };
    for (auto& root : persistentRoots_)
        layOut(root.get());
    for (auto& root : sceneRoots_)
        layOut(root.get());
}

FrameHook World::AddFrameHook(std::function<void(double)> hook)
{
    std::uint64_t id = frameHooks_->nextId++;
    frameHooks_->hooks.emplace_back(id, std::move(hook));
    return FrameHook(frameHooks_, id);
}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept
{
    if (this != &other) {
        Remove();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void FrameHook::Remove()
{
    auto list = list_.lock();
    if (list && id_)
        for (auto& [id, hook] : list->hooks)
            if (id == id_)
                hook = nullptr;
    list_.reset();
    id_ = 0;
}

void World::UseServices(const WorldServices& services)
{
    NullServices& none = *nullServices_;
    services_.store = services.store ? services.store : &none.store;
    services_.resources = services.resources ? services.resources : &none.resources;
    services_.ads = services.ads ? services.ads : &none.ads;
    services_.analytics = services.analytics ? services.analytics : &none.analytics;
    services_.steps = services.steps ? services.steps : &none.steps;
    services_.gestures = services.gestures ? services.gestures : &none.gestures;
    services_.microphone = services.microphone ? services.microphone : microphone_.get();
}

void World::SetStore(StoredSettings* store) { services_.store = store ? store : &nullServices_->store; }
