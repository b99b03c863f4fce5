// Component moments over an object's life: created once, enabled and
// disabled with the object and the component, destroyed once at the end of
// the frame; persistent objects across scene loads.
#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "TestWorld.h"
#include "platform/Scenes.h"

namespace {
using Moments = std::vector<std::string>;
using Built = Result<std::vector<std::unique_ptr<SceneObject>>>;

// Fixed steps come and go with the frame rate; these tests are about the rest.
struct Recorder : RecordingComponent {
    using RecordingComponent::RecordingComponent;
    // A frame of 1/60 s is shorter than the 0.02 s fixed step, so one frame holds a fixed step and
    // another holds none. Without this empty override the expected lists would depend on the time
    // accumulated so far.
    void FixedUpdate() override { }
};

// Has no moments of its own, so it can be looked up by type or sit among updating components
// without adding to a log.
struct Marker : Component { };

// The world and the log its recorders write to. A test acts on the world, then compares what Take
// or Frame returns with the moments it expects.
struct LifecycleTest : ::testing::Test {
    // Declared first: the world's teardown still writes to it.
    Moments log;
    TestWorld test;

    // Hands out the log and leaves it empty, so each expectation sees only the moments since the
    // last call.
    Moments Take() { return std::exchange(log, {}); }
    // Clears the log before stepping, so moments caused between the last Take and this frame are
    // dropped and only the frame's own are returned.
    Moments Frame()
    {
        log.clear();
        test.world.Step(1.0 / 60);
        return Take();
    }
};

// One row of a scenario: the action runs, then the moments are compared under the row's
// description. In the activation test expected holds what the action itself causes; in the walk
// order test it holds the frame that follows.
struct Step {
    const char* what;
    std::function<void()> action;
    Moments expected;
};
}

// Walks one component through its whole life in a single table. The parent is there to show that
// moments follow the effective state: the component hears of a change only when object, ancestors
// and its own enabling together switch between on and off.
TEST_F(LifecycleTest, MomentsFollowActivationEnablingAndDestruction)
{
    auto& parent = test.world.CreateObject("parent");
    auto& object = test.world.CreateObject("object", &parent);
    // Must come before AddComponent: on an active object the component would be created at once,
    // and the first row expects silence.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(&log);
    // Unlike Frame this does not clear the log, because the loop below takes the moments after
    // each action itself.
    auto frame = [this] { test.world.Step(1.0 / 60); };

    // The rows form one sequence, each starting from the state the previous one left, so they
    // cannot be reordered or removed singly. The row "no second start", for instance, expects only
    // Update because an earlier frame already gave Started.
    const Step steps[] = {
        {"a component on an inactive object waits", [] {}, {}},
        {"a frame while it was never active", frame, {}},
        {"the first activation creates and enables", [&] { object.SetActive(true); }, {"Created", "Enabled"}},
        {"its first frame starts it", frame, {"Started", "Update"}},
        {"deactivating", [&] { object.SetActive(false); }, {"Disabled"}},
        {"a frame while inactive", frame, {}},
        {"reactivating enables but creates no second time", [&] { object.SetActive(true); }, {"Enabled"}},
        {"no second start", frame, {"Update"}},
        {"disabling the component", [&] { recorder.SetEnabled(false); }, {"Disabled"}},
        {"a frame while disabled", frame, {}},
        {"enabling it again", [&] { recorder.SetEnabled(true); }, {"Enabled"}},
        {"deactivating the parent", [&] { parent.SetActive(false); }, {"Disabled"}},
        {"disabling while the parent is inactive says nothing", [&] { recorder.SetEnabled(false); }, {}},
        {"activating the parent of a disabled component", [&] { parent.SetActive(true); }, {}},
        {"enabling under an active parent", [&] { recorder.SetEnabled(true); }, {"Enabled"}},
        {"deactivating itself while the parent is inactive",
            [&] {
                // The parent's deactivation already turns the component off, so the object's own
                // deactivation adds nothing: two calls, one Disabled. It also leaves the object
                // inactive by itself, which is why the next row, activating the parent, stays
                // silent.
                parent.SetActive(false);
                object.SetActive(false);
            },
            {"Disabled"}},
        {"activating the parent of an inactive object", [&] { parent.SetActive(true); }, {}},
        {"activating the object", [&] { object.SetActive(true); }, {"Enabled"}},
        {"destroying waits for the end of the frame", [&] { object.Destroy(); }, {}},
        {"destroying again in the same frame", [&] { object.Destroy(); }, {}},
        {"the frame ends with one teardown", frame, {"Disabled", "Destroyed"}},
        {"nothing more", frame, {}},
    };
    for (auto& step : steps) {
        step.action();
        // Taking also empties the log, so a moment that comes too early or too late fails the row
        // in which it appears.
        EXPECT_EQ(Take(), step.expected) << step.what;
    }
}

// Created needs only an active object, while Enabled, Started and Update also need the component
// to be enabled.
TEST_F(LifecycleTest, ADisabledComponentIsCreatedButNotEnabledOrStarted)
{
    auto& object = test.world.CreateObject("object");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(&log);
    // Switched off while the object is still inactive, so the component is already disabled when
    // its creation comes.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), Moments{"Created"});
    EXPECT_EQ(Frame(), Moments{});
    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), Moments{"Enabled"});
    // Started is put off until the first frame in which the component is enabled, not lost because
    // the frame before passed without it.
    EXPECT_EQ(Frame(), (Moments{"Started", "Update"}));
}

TEST_F(LifecycleTest, AComponentAddedToALivingObjectIsCreatedAtOnce)
{
    auto& object = test.world.CreateObject("object");
    // A frame passes first, so the object is already living in the world when the component
    // arrives.
    test.world.Step(1.0 / 60);
    object.AddComponent<Recorder>(&log);
    // Both moments come inside AddComponent, before any further frame; Started waits for the next
    // one.
    EXPECT_EQ(Take(), (Moments{"Created", "Enabled"}));
    EXPECT_EQ(Frame(), (Moments{"Started", "Update"}));
}

// The object is switched off from inside the very call that is waking its component. The world
// must look at the activity again after Created, or it would go on to report Enabled on an
// inactive object.
TEST_F(LifecycleTest, AComponentWhoseCreatedDeactivatesItsObjectIsNotEnabledUntilTheObjectComesBack)
{
    struct HidesItself : Recorder {
        using Recorder::Recorder;
        void Created() override
        {
            // The base call records the moment first, so the log shows Created even though the
            // object is hidden straight afterwards.
            Recorder::Created();
            Object().SetActive(false);
        }
    };
    enum class WokenBy { BeingAddedToALivingObject, ItsObjectsActivation };
    // Created can be reached from AddComponent on an active object or from SetActive(true) on an
    // inactive one, and both routes must stop before Enabled.
    for (WokenBy way : {WokenBy::BeingAddedToALivingObject, WokenBy::ItsObjectsActivation}) {
        SCOPED_TRACE(way == WokenBy::ItsObjectsActivation ? "activation" : "added");
        auto& object = test.world.CreateObject("object");
        if (way == WokenBy::ItsObjectsActivation)
            object.SetActive(false);
        test.world.Step(1.0 / 60);
        object.AddComponent<HidesItself>(&log);
        if (way == WokenBy::ItsObjectsActivation)
            object.SetActive(true);
        EXPECT_EQ(Take(), Moments{"Created"});
        // In the activation round the deactivation happens while the outer SetActive(true) is
        // still running; the inner call must win.
        EXPECT_FALSE(object.ActiveSelf());
        object.SetActive(true);
        // Only Enabled appears: the component has been created already, so Created does not run
        // again and cannot hide the object a second time.
        EXPECT_EQ(Take(), Moments{"Enabled"});
        object.Destroy();
        // Runs the teardown and discards its moments, so the second round starts with an empty log
        // and without the first round's object.
        Frame();
    }
}

// A tree may be put together piece by piece outside any scene. Its moments begin only with
// AdoptRoots, so a component's Created finds the finished tree around it.
TEST_F(LifecycleTest, AnAdoptedTreeIsCreatedInTreeOrderOnlyOnceItIsWhole)
{
    auto first = test.world.NewDetachedObject("first");
    auto child = test.world.NewDetachedObject("child");
    auto second = test.world.NewDetachedObject("second");
    first->AddComponent<Recorder>(&log, "first");
    child->AddComponent<Recorder>(&log, "child");
    second->AddComponent<Recorder>(&log, "second");
    // Attaching to a detached parent must stay silent as well, since the parent itself is not in a
    // scene yet.
    test.world.AddDetachedChild(*first, std::move(child));
    EXPECT_EQ(Take(), Moments{}) << "objects that no scene owns yet have no moments";

    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.push_back(std::move(first));
    roots.push_back(std::move(second));
    test.world.AdoptRoots(std::move(roots));
    // The walk is depth first: a root, its children, then the next root. Each component gets
    // Created and Enabled before the walk moves on, so the child comes before "second" although it
    // was made detached like the roots.
    EXPECT_EQ(Take(),
        (Moments{"first:Created", "first:Enabled", "child:Created", "child:Enabled", "second:Created", "second:Enabled"}));
}

TEST_F(LifecycleTest, AChildThatTurnsPersistentWhenCreatedDoesNotHideItsSiblings)
{
    // The single instances of the game mark themselves persistent in Created,
    // which lifts them out of their parent while the parent is being visited.
    struct Lifts : Component {
        // Runs while the world is visiting the holder's children, and takes this object out of
        // that same list.
        void Created() override { Object().MarkPersistent(); }
    };
    auto holder = test.world.NewDetachedObject("holder");
    auto lifted = test.world.NewDetachedObject("lifted");
    auto sibling = test.world.NewDetachedObject("sibling");
    lifted->AddComponent<Lifts>();
    sibling->AddComponent<Recorder>(&log, "sibling");
    // The lifted child has to come before the sibling. When it leaves slot 0 the sibling moves
    // from slot 1 to slot 0, and a walk that simply went on to slot 1 would miss it.
    test.world.AddDetachedChild(*holder, std::move(lifted));
    test.world.AddDetachedChild(*holder, std::move(sibling));
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.push_back(std::move(holder));
    test.world.AdoptRoots(std::move(roots));

    EXPECT_EQ(Take(), (Moments{"sibling:Created", "sibling:Enabled"}));
    // Found by its bare name, so it is a root now and no longer under the holder. The assertion
    // stops the test here rather than letting the next line use a null pointer.
    ASSERT_NE(test.world.FindByPath("lifted"), nullptr);
    EXPECT_TRUE(test.world.FindByPath("lifted")->IsPersistent());
    EXPECT_NE(test.world.FindByPath("holder/sibling"), nullptr);
}

// Destroy works in two stages: at once the object and its descendants vanish from lookups by path,
// type and id, and at the end of the frame they get their last moments and leave the parent.
TEST_F(LifecycleTest, ADestroyedObjectIsGoneForLookupsAtOnceAndTornDownAtTheEnd)
{
    auto& parent = test.world.CreateObject("parent");
    auto& object = test.world.CreateObject("object", &parent);
    auto& child = test.world.CreateObject("child", &object);
    auto& marker = object.AddComponent<Marker>();
    child.AddComponent<Recorder>(&log);
    test.world.Step(1.0 / 60);
    // Drops the moments of creation and the first frame, so that whatever is logged from here on
    // comes from the destruction.
    Take();
    // The ids are kept so the lookups by id can be tried after the destruction as well.
    std::uint64_t objectId = object.Id();
    std::uint64_t markerId = marker.Id();

    object.Destroy();
    EXPECT_EQ(test.world.FindByPath("parent/object"), nullptr);
    EXPECT_EQ(test.world.FindByPath("parent/object/child"), nullptr);
    EXPECT_EQ(Scenes::Find("parent/object"), nullptr);
    EXPECT_EQ(parent.Find("object"), nullptr);
    EXPECT_EQ(Scenes::FindFirst<Marker>(), nullptr);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(test.world.FindObject(objectId), nullptr);
    EXPECT_EQ(test.world.FindComponent(markerId), nullptr);
    // The child was never destroyed by name; the mark reaches it through its parent.
    EXPECT_TRUE(child.IsDestroyed());
    // The memory stays for the rest of the frame, and so does the teardown.
    EXPECT_EQ(object.Name(), "object");
    // The parent still counts the object, although Find above no longer returns it. The count
    // drops to 0 only with the teardown.
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(Take(), Moments{});

    // The recorder sits on the child, so this pair shows that the teardown covers the whole
    // subtree. No Update comes first: a destroyed component gets no further frame.
    EXPECT_EQ(Frame(), (Moments{"Disabled", "Destroyed"}));
    EXPECT_EQ(parent.ChildCount(), 0u);
}

// Whatever the order of the calls, each object gets one Disabled and one Destroyed, the child
// before its parent.
TEST_F(LifecycleTest, DestroyingAParentAndItsChildInTheSameFrameTearsEachDownOnce)
{
    enum class Order { ParentFirst, ChildFirst, Twice };
    for (Order order : {Order::ParentFirst, Order::ChildFirst, Order::Twice}) {
        auto& parent = test.world.CreateObject("parent");
        auto& child = test.world.CreateObject("child", &parent);
        parent.AddComponent<Recorder>(&log, "parent");
        child.AddComponent<Recorder>(&log, "child");
        test.world.Step(1.0 / 60);
        Take();
        switch (order) {
        case Order::ParentFirst:
            parent.Destroy();
            child.Destroy();
            break;
        case Order::ChildFirst:
            child.Destroy();
            parent.Destroy();
            break;
        // Here the child is not destroyed directly at all, yet the expected moments are the same,
        // because the parent takes it along.
        case Order::Twice:
            parent.Destroy();
            parent.Destroy();
            break;
        }
        EXPECT_EQ(Frame(), (Moments{"child:Disabled", "child:Destroyed", "parent:Disabled", "parent:Destroyed"}))
            << "order " << static_cast<int>(order);
        // A second frame must find nothing left to tear down.
        EXPECT_EQ(Frame(), Moments{});
        EXPECT_EQ(test.world.Roots().size(), 0u);
    }
}

namespace {
// Counts its frames and the steps of a routine, which must survive scene loads
// when its object is persistent.
struct Keeper : Component {
    int updates = 0;
    int ticks = 0;
    int creations = 0;
    int destructions = 0;
    void Created() override { ++creations; }
    void Destroyed() override { ++destructions; }
    void Update() override { ++updates; }
    // Never finishes by itself. Each resumption adds one to ticks, so the count rises by one for
    // each frame the routine lives through.
    TimedRoutine Tick()
    {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

// A scene can be replaced directly, outside a frame, or by a request that the next frame carries
// out at its end.
enum class LoadWay { Now, Requested };
const char* NameOf(LoadWay way) { return way == LoadWay::Now ? "Now" : "Requested"; }

// Runs its test once for each way of loading, with a builder that makes a small scene for any
// name.
struct PersistenceTest
    : LifecycleTest
    , ::testing::WithParamInterface<LoadWay> {
    int builds = 0;

    PersistenceTest()
    {
        test.world.SetSceneBuilder([this](World& world, const std::string& name) -> Built {
            ++builds;
            std::vector<std::unique_ptr<SceneObject>> roots;
            roots.push_back(world.NewDetachedObject("scene"));
            // The recorder is tagged with the scene's name, so the shared log tells the old
            // scene's moments from the new one's, as in "One:Destroyed" and "Two:Created".
            roots.back()->AddComponent<Recorder>(&log, name);
            return roots;
        });
    }

    void Load(const std::string& name)
    {
        if (GetParam() == LoadWay::Now) {
            test.world.LoadSceneNow(name);
        } else {
            test.world.RequestSceneLoad(name);
            // The request alone changes nothing; a whole frame has to run, which also updates the
            // old scene once more.
            test.world.Step(1.0 / 60);
        }
    }
};
}

TEST_P(PersistenceTest, PersistentObjectsKeepTheirStateWhileTheSceneIsTornDown)
{
    ASSERT_TRUE(test.world.LoadSceneNow("One"));
    auto& holder = test.world.CreateObject("holder");
    auto& keeperObject = test.world.CreateObject("keeper", &holder);
    auto& keeper = keeperObject.AddComponent<Keeper>();
    // Marked persistent while under a holder that belongs to the scene. The object must leave that
    // parent, or it would be torn down with it.
    keeperObject.MarkPersistent();
    EXPECT_EQ(keeperObject.Parent(), nullptr) << "a persistent object is lifted to the root level";
    test.world.Step(1.0 / 60);
    keeper.StartRoutine(keeper.Tick());
    for (int i = 0; i < 3; ++i)
        test.world.Step(1.0 / 60);
    int updatesBefore = keeper.updates;
    int ticksBefore = keeper.ticks;
    // The id is taken rather than a pointer, since the object itself is freed by the load and
    // could not be asked afterwards.
    std::uint64_t oldScene = test.world.FindByPath("scene")->Id();
    Take();

    Load("Two");

    EXPECT_EQ(test.world.ActiveSceneName(), "Two");
    Moments expected{"One:Disabled", "One:Destroyed", "Two:Created", "Two:Enabled"};
    // A requested load happens at the end of a frame, so the old scene still gets one Update
    // before its teardown. It was started in an earlier frame, hence no Started.
    if (GetParam() == LoadWay::Requested)
        expected.insert(expected.begin(), "One:Update");
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(test.world.FindObject(oldScene), nullptr);
    EXPECT_EQ(test.world.FindByPath("holder"), nullptr) << "the old parent belonged to the scene";
    // Compares addresses: the very same object must survive, not a copy with the same name.
    ASSERT_EQ(test.world.FindByPath("keeper"), &keeperObject);
    EXPECT_TRUE(keeperObject.IsPersistent());
    EXPECT_EQ(keeper.creations, 1);
    EXPECT_EQ(keeper.destructions, 0);
    // Only a lower bound, because the two ways differ: a requested load runs a frame in which the
    // counts may rise, a direct one does not.
    EXPECT_GE(keeper.updates, updatesBefore);
    EXPECT_GE(keeper.ticks, ticksBefore);

    int updatesAfterLoad = keeper.updates;
    int ticksAfterLoad = keeper.ticks;
    for (int i = 0; i < 2; ++i)
        test.world.Step(1.0 / 60);
    // Exactly one update and one tick for each of the two frames. More would mean the load had
    // registered the component or its routine twice, fewer that it had lost them.
    EXPECT_EQ(keeper.updates, updatesAfterLoad + 2);
    EXPECT_EQ(keeper.ticks, ticksAfterLoad + 2) << "its routine lives on";
}

INSTANTIATE_TEST_SUITE_P(LoadWays, PersistenceTest, ::testing::Values(LoadWay::Now, LoadWay::Requested), CaseName());

TEST_F(LifecycleTest, ASceneLoadRequestedDuringTheFrameHappensAtItsEnd)
{
    // Asks for the load in its first Update and, from a routine in that same frame, writes down
    // what the world looks like at the frame's end.
    struct Requester : Component {
        std::vector<std::string>* seen = nullptr;
        bool requested = false;
        void Update() override
        {
            if (requested)
                return;
            // Update comes every frame, and without the flag each one would request the load and
            // start a routine again.
            requested = true;
            Scenes::Load("Two");
            StartRoutine(Watch());
        }
        TimedRoutine Watch()
        {
            // Resumes at the end of the frame but before the requested load, so it must still see
            // scene "One" and the old object.
            co_await EndOfFrame();
            seen->push_back(Scenes::ActiveName());
            seen->push_back(Scenes::Find("scene") ? "old scene found" : "old scene gone");
        }
    };
    test.world.SetSceneBuilder([](World& world, const std::string&) -> Built {
        std::vector<std::unique_ptr<SceneObject>> roots;
        // The built root is called "next", so a hit for "scene" can only be the object the test
        // makes itself below.
        roots.push_back(world.NewDetachedObject("next"));
        return roots;
    });
    ASSERT_TRUE(test.world.LoadSceneNow("One"));
    std::vector<std::string> seen;
    // The pointer is set after AddComponent returns, which is early enough because it is first
    // used from Update, during the next Step.
    test.world.CreateObject("scene").AddComponent<Requester>().seen = &seen;
    test.world.Step(1.0 / 60);

    EXPECT_EQ(seen, (std::vector<std::string>{"One", "old scene found"}));
    EXPECT_EQ(test.world.ActiveSceneName(), "Two");
    EXPECT_NE(test.world.FindByPath("next"), nullptr);
    EXPECT_EQ(test.world.FindByPath("scene"), nullptr);
}

// The new scene is built before the old one is touched, so a builder that returns an error costs
// the running scene nothing.
TEST_F(LifecycleTest, ASceneThatFailsToBuildLeavesTheCurrentOneInPlace)
{
    test.world.SetSceneBuilder([](World& world, const std::string& name) -> Built {
        if (name == "Broken") {
            // Objects built before the failure are freed with the result.
            auto stray = world.NewDetachedObject("stray");
            // File, place and message reappear joined by colons in the logged line that the test
            // looks for at its end.
            return DataError{"Scenes/Broken.json", "/objects/0", "something is wrong"};
        }
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(world.NewDetachedObject("scene"));
        return roots;
    });
    ASSERT_TRUE(test.world.LoadSceneNow("One"));
    test.world.FindByPath("scene")->AddComponent<Recorder>(&log);
    Take();
    // The direct load reports the failure by its result. The requested one below has no caller to
    // tell, so it must leave the frame and the scene as they were.
    EXPECT_FALSE(test.world.LoadSceneNow("Broken"));
    test.world.RequestSceneLoad("Broken");
    test.world.Step(1.0 / 60);
    EXPECT_EQ(test.world.ActiveSceneName(), "One");
    EXPECT_NE(test.world.FindByPath("scene"), nullptr);
    EXPECT_EQ(test.world.FindByPath("stray"), nullptr);
    // An ordinary first frame of the old scene: no Disabled or Destroyed, although two loads were
    // tried.
    EXPECT_EQ(Take(), (Moments{"Started", "Update"}));
    EXPECT_TRUE(test.world.TraceLog().Contains(
        "error", "Scene \"Broken\" cannot be loaded: Scenes/Broken.json:/objects/0: something is wrong"));
}

TEST_F(LifecycleTest, AnObjectDestroyedJustBeforeADirectSceneLoadIsTornDownOnce)
{
    // Start-up loads two scenes back to back, outside any frame; an object
    // destroyed in between must not linger for the next frame's teardown.
    test.world.SetSceneBuilder([this](World& world, const std::string& name) -> Built {
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(world.NewDetachedObject("scene"));
        roots.back()->AddComponent<Recorder>(&log, name);
        return roots;
    });
    ASSERT_TRUE(test.world.LoadSceneNow("One"));
    test.world.FindByPath("scene")->Destroy();
    // The load itself has to finish the pending destruction, as no frame has run since the Destroy
    // call.
    ASSERT_TRUE(test.world.LoadSceneNow("Two"));
    EXPECT_EQ(Take(), (Moments{"One:Created", "One:Enabled", "One:Disabled", "One:Destroyed", "Two:Created", "Two:Enabled"}));
    // If the destroyed object were still queued, "One" would appear here a second time.
    EXPECT_EQ(Frame(), (Moments{"Two:Started", "Two:Update"}));
    ASSERT_NE(test.world.FindByPath("scene"), nullptr);
    EXPECT_FALSE(test.world.FindByPath("scene")->IsDestroyed());
}

// The frame asks only the components that have work, kept in a list as they
// come and go; one that comes back is asked in its place in the walk, not last.
TEST_F(LifecycleTest, UpdatesFollowTheWalkOrderAsComponentsComeAndGo)
{
    // Logs its tag for both kinds of update, so the order across objects can be read from the log.
    struct Updater : Component {
        Updater(Moments* into, std::string name)
            : log(into)
            , tag(std::move(name))
        {
        }
        void Update() override { log->push_back(tag + ":Update"); }
        void FixedUpdate() override { log->push_back(tag + ":Fixed"); }
        Moments* log;
        std::string tag;
    };
    auto& parent = test.world.CreateObject("Parent");
    Updater* first = &parent.AddComponent<Updater>(&log, "A");
    // Has no update of its own and stands between the first updater and the child objects; it must
    // not disturb the order.
    parent.AddComponent<Marker>();
    auto& middle = test.world.CreateObject("B", &parent);
    Updater* second = &middle.AddComponent<Updater>(&log, "B");
    test.world.CreateObject("C", &parent).AddComponent<Updater>(&log, "C");
    // A frame of no length lets the components start without adding time, so each later frame of
    // 0.02 s holds exactly one fixed step with nothing left over.
    test.world.Step(0);
    // A frame of exactly one fixed step: each asked there, then in Update.
    const Moments all{"A:Fixed", "B:Fixed", "C:Fixed", "A:Update", "B:Update", "C:Update"};
    auto frame = [&] {
        log.clear();
        test.world.Step(0.02);
        return Take();
    };
    EXPECT_EQ(frame(), all);

    // The expected lists belong to the frame after the action. Putting a returning component at
    // the end of the list would give A, C, B in the second row instead of A, B, C.
    const Step steps[] = {
        {"a component disabled", [&] { second->SetEnabled(false); }, {"A:Fixed", "C:Fixed", "A:Update", "C:Update"}},
        {"enabled again", [&] { second->SetEnabled(true); }, all},
        {"the first one's object deactivated", [&] { parent.SetActive(false); }, {}},
        {"and back", [&] { parent.SetActive(true); }, all},
        {"the first disabled and the middle object deactivated",
            [&] {
                first->SetEnabled(false);
                middle.SetActive(false);
            },
            {"C:Fixed", "C:Update"}},
        {"both back, the later one first",
            [&] {
                // Brought back in reverse on purpose. Only C is still in the list, so appending
                // would give C, B, A, while the walk order demands A, B, C.
                middle.SetActive(true);
                first->SetEnabled(true);
            },
            all},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        Take();
        EXPECT_EQ(frame(), step.expected);
    }
}
