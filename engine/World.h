// The running game: the loaded scene and the persistent objects, the clocks,
// the input of the frame, the routine scheduler, the services, and the frame
// loop that ties them together. Both drivers (the desktop window and the
// headless runner) feed it input and call Step once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/DeviceState.h"
#include "engine/FrameHook.h"
#include "engine/InputState.h"
#include "engine/Scheduler.h"
#include "engine/Trace.h"
#include "platform/ComponentTypes.h"
#include "platform/Result.h"
#include "platform/SceneObject.h"

class StoredSettings;
class AdsService;
class AnalyticsService;
class StepCounterService;
class TouchGestureService;
class PointerDispatch;
class ResourceStore;
class MicrophoneSystem;
class Collider2D;
class Canvas;

// What a driver gives a world to run with; one left out is a null service
// (engine/NullServices.h): a store in memory, resources from nowhere, adverts
// that never load, no analytics, steps or fingers.
struct WorldServices {
    StoredSettings* store = nullptr;
    ResourceStore* resources = nullptr;
    AdsService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    StepCounterService* steps = nullptr;
    TouchGestureService* gestures = nullptr;
    // Left out, the world's own: silent until a driver feeds it or a level is simulated.
    MicrophoneSystem* microphone = nullptr;
};

struct WorldSettings {
    double fixedStep = 0.02;
    int maximumFixedStepsPerFrame = 8;
    Vector2 screenSize{1080, 1920};
    float dragThreshold = 10;
};

// Builds the objects of a scene by name under the given parent list.
using SceneBuilder = std::function<Result<std::vector<std::unique_ptr<SceneObject>>>(World&, const std::string& name)>;

class World {
public:
    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world that the game's facades (Time, Input, Scenes...) reach.
    static World* Current();
    void MakeCurrent();

    // --- objects ---------------------------------------------------------
    // A new root object of the active scene (or under a parent).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // For scene builders: an object that no scene owns yet.
    std::unique_ptr<SceneObject> NewDetachedObject(std::string name);
    void AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
    // Adds built roots to the active scene and brings them to life.
    void AdoptRoots(std::vector<std::unique_ptr<SceneObject>> roots);
    Component* FindComponent(std::uint64_t id) const;
    // A live object by id; nullptr once it is destroyed.
    SceneObject* FindObject(std::uint64_t id) const;
    // The single instance of a type the game remembers (Scenes::Instance),
    // by id: nullptr once it is destroyed, and none in a new world.
    Component* RememberedInstance(std::type_index type) const;
    void RememberInstance(std::type_index type, std::uint64_t componentId) { instances_[type] = componentId; }
    // Persistent roots first, then the scene's; in each, root order.
    std::vector<SceneObject*> RootsInDrawOrder() const;
    std::vector<SceneObject*> Roots() const;
    SceneObject* FindByPath(std::string_view path) const;

    // --- scenes ----------------------------------------------------------
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    void RequestSceneLoad(std::string name);
    // Loads at once, outside the frame (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    // Scenes loaded so far: a reload of the scene already shown counts too.
    long ScenesLoaded() const { return scenesLoaded_; }
    const ComponentTypes& Types() const { return *types_; }
    void SetTypes(const ComponentTypes* types) { types_ = types; }

    // --- the frame -------------------------------------------------------
    void Step(double frameSeconds);
    void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Delivers the quit notice now (end of a run); idempotent.
    void DeliverQuit();

    bool InFixedStep() const { return inFixedStep_; }
    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double FrameTime() const { return inFixedStep_ ? settings_.fixedStep : frameTime_; }
    double RealTime() const { return realTime_; }
    double RealFrameTime() const { return realFrameTime_; }
    double FixedStep() const { return settings_.fixedStep; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long FrameCount() const { return frame_; }
    // The app is in the background: between a pause notice and its resume,
    // frames deliver notices only, so game time and routines stand still.
    bool IsInBackground() const { return inBackground_; }
    // Real seconds spent in the background so far.
    double BackgroundSeconds() const { return backgroundSeconds_; }
    const WorldSettings& Configuration() const { return settings_; }
    void SetScreenSize(Vector2 size) { settings_.screenSize = size; }

    // --- parts -----------------------------------------------------------
    InputState& Input() { return input_; }
    const InputState& Input() const { return input_; }
    DeviceState& Device() { return device_; }
    const DeviceState& Device() const { return device_; }
    Scheduler& Routines() { return scheduler_; }
    Trace& TraceLog() { return trace_; }
    // A trace record of this moment: this frame (0 before the first) and game time.
    void Record(std::string kind, std::string text, std::string detail = {});
    const Trace& TraceLog() const { return trace_; }
    PointerDispatch& Pointers() { return *pointers_; }

    // Replaces every service at once; those left out become null services.
    void UseServices(const WorldServices& services);
    StoredSettings& Store() { return *services_.store; }
    // The store alone changes when a run is cut off from its profile.
    void SetStore(StoredSettings* store);
    ResourceStore& Resources() { return *services_.resources; }
    AdsService& Ads() { return *services_.ads; }
    AnalyticsService& Analytics() { return *services_.analytics; }
    StepCounterService& Steps() { return *services_.steps; }
    TouchGestureService& Gestures() { return *services_.gestures; }
    MicrophoneSystem& Microphone() { return *services_.microphone; }

    // Called at the start of every frame with the real seconds of the frame,
    // before the notices: the local services advance their clocks here. The
    // hook runs as long as the returned handle lives.
    [[nodiscard]] FrameHook AddFrameHook(std::function<void(double)> hook);
    // Called when what changed must reach the stored settings: at the end of
    // every frame, when the app is paused and when it quits.
    void SetSaveHook(std::function<void()> hook) { saveHook_ = std::move(hook); }
    // What the game has stored reaches the profile now, not at the frame's end.
    void SaveNow()
    {
        if (saveHook_)
            saveHook_();
    }
    // Tears every object down (the end of a session).
    void Clear();

    // Runs work on the main thread at the start of the next frame: service
    // events queued from elsewhere come in through here.
    void Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

    // The 2D colliders of the living objects (check IsActiveAndEnabled).
    const std::vector<Collider2D*>& Colliders();

private:
    // The tree's hooks: only the scene graph's own classes call them.
    friend class SceneObject;
    friend class Component;
    void OnAttached(Component& component);
    void OnActiveChanged(SceneObject& object, bool wasActive);
    void OnComponentEnabledChanged(Component& component);
    void OnDestroyRequested(SceneObject& object);
    void MovePersistent(SceneObject& object);
    bool IsPersistentRoot(const SceneObject& object) const;
    // Part of the loaded scene or the persistent objects, not still being built.
    bool IsLiving(const SceneObject& object) const;
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void AttachRoot(std::unique_ptr<SceneObject> object, bool persistent);
    // An object being freed, whether or not it was ever part of a scene.
    void ForgetObject(const SceneObject& object);
    // Objects, components or their order changed: the frame's lists of what
    // to walk are built again before the next walk.
    void TreeChanged()
    {
        walkListsStale_ = true;
        ++activationCount_;
        ++transformCount_;
    }
    // An object was activated or deactivated: cached ActiveInHierarchy
    // answers are stale.
    void ActivationChanged() { ++activationCount_; }
    std::uint64_t ActivationCount() const { return activationCount_; }
    // An object moved, turned or was scaled: cached world placements are stale.
    void TransformChanged() { ++transformCount_; }
    std::uint64_t TransformCount() const { return transformCount_; }

    // Gives a component on a living, active object the Created and Enabled
    // moments it has not had yet.
    void WakeUp(Component& component);
    void BringToLife(SceneObject& object);
    void PutToSleep(SceneObject& object);
    void TearDown(SceneObject& object);
    // Forgets a whole tree before any of it is freed, so that no destructor
    // in it finds a half-freed neighbour by id.
    void ForgetIds(SceneObject& object);
    void DeliverNotices();
    void RunFixedSteps();
    void UpdateComponents();
    void FinishFrame();
    void LayoutCanvases();
    template<typename F>
    void ForEachLiveComponent(F&& visit);
    template<typename Wanted, typename F>
    void ForEachLiveComponentThat(Wanted&& wanted, F&& visit);
    void RefreshWalkLists();
    // The frame's update and fixed-step lists: the components that may still
    // have work there, in walk order, kept as components wake up; those
    // with nothing to do leave them after each pass.
    void ListForFrame(Component& component);
    void PruneFrameLists();

    WorldSettings settings_;
    const ComponentTypes* types_ = nullptr;
    SceneBuilder sceneBuilder_;
    std::vector<std::unique_ptr<SceneObject>> persistentRoots_;
    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::unordered_map<std::uint64_t, Component*> components_;
    std::unordered_map<std::uint64_t, SceneObject*> objects_;
    std::unordered_map<std::type_index, std::uint64_t> instances_;
    std::vector<SceneObject*> pendingDestroy_;
    // What the frame walks, kept between frames instead of searched for.
    std::vector<Component*> walkComponents_;  // roots in draw order, each tree depth first
    std::vector<Collider2D*> walkColliders_;
    std::vector<SceneObject*> walkRoots_;
    std::vector<std::pair<const Canvas*, int>> walkRootOrder_;  // canvas and its sort order when listed
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> updating_;
    std::vector<Component*> fixedUpdating_;
    bool walkListsStale_ = true;
    int walking_ = 0;
    std::uint64_t activationCount_ = 1;
    std::uint64_t transformCount_ = 1;
    std::string activeSceneName_;
    long scenesLoaded_ = 0;
    std::string pendingScene_;
    std::uint64_t nextId_ = 1;

    long frame_ = -1;
    double gameTime_ = 0;
    double frameTime_ = 0;
    double realFrameTime_ = 0;
    double realTime_ = 0;
    double fixedTime_ = 0;
    double timeScale_ = 1;
    bool inFixedStep_ = false;
    bool inBackground_ = false;
    double backgroundSeconds_ = 0;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;

    InputState input_;
    DeviceState device_;
    Scheduler scheduler_;
    Trace trace_;
    std::unique_ptr<PointerDispatch> pointers_;
    std::unique_ptr<MicrophoneSystem> microphone_;
    std::vector<std::function<void()>> posted_;
    std::shared_ptr<FrameHook::List> frameHooks_ = std::make_shared<FrameHook::List>();
    std::function<void()> draw_;
    std::function<void()> saveHook_;

    struct NullServices;
    std::unique_ptr<NullServices> nullServices_;
    WorldServices services_;
};
