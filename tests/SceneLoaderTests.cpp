// Scene files: settings of every kind, references, event bindings and their
// arguments, includes, and errors that name the file and the JSON pointer,
// all of a file at once.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "TestWorld.h"
#include "app/Harness.h"
#include "engine/EngineTypes.h"
#include "engine/SceneLoader.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"
#include "platform/PointerEventTrigger.h"
#include "platform/TextLabel.h"

namespace {
// The numbers matter: a scene file may give a mood by its number as well as by its name.
enum class Mood { Calm = 0, Eager = 1, Wild = 2 };
}

template<>
struct EnumNames<Mood> {
    // In the order of the values, so that the name at index 2, "Wild", belongs to the value 2. A
    // new mood needs its name at the same place.
    static constexpr const char* names[] = {"Calm", "Eager", "Wild"};
};

namespace {
// Has a field for each kind of setting the cases read. The initial values differ from those in the
// scene file, so a setting that wasn't read shows.
struct SettingsProbe : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vector2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    Mood numberedMood = Mood::Calm;
    SceneObject* target = nullptr;
    Image* image = nullptr;
    Picture picture;
    std::vector<SceneObject*> stops;
    // The -1 shows that Created has not run. Created then copies the count it finds, which tells
    // whether the settings came first.
    int countWhenCreated = -1;

    void Created() override { countWhenCreated = count; }
};

// Writes each call down as text with its argument, so a case can compare the calls, their order
// and their values in one list.
struct CallProbe : Component {
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void SetFlag(bool value) { calls.push_back(std::string("SetFlag ") + (value ? "true" : "false")); }
    void SetCount(int value) { calls.push_back("SetCount " + std::to_string(value)); }
    // std::to_string gives a float six decimals, so 0.5 is recorded as "0.500000".
    void SetSpeed(float value) { calls.push_back("SetSpeed " + std::to_string(value)); }
    void SetLabel(const std::string& value) { calls.push_back("SetLabel " + value); }
    // A null object is allowed and is recorded as "null".
    void SetTarget(SceneObject* object) { calls.push_back("SetTarget " + (object ? object->Name() : std::string("null"))); }
    void TakePointer(const PointerEvent& event)
    {
        // The casts drop fractions, so a position reads as "310,290".
        calls.push_back("TakePointer " + std::to_string(static_cast<int>(event.position.x)) + ","
            + std::to_string(static_cast<int>(event.position.y)));
    }
};

// An event that hands a scene object to its listeners, and one that hands them nothing.
struct DataSource : Component {
    CompleteWithDataEvent done;
    SceneEvent plain;
};

// The names given here are the ones scene files must use. A setting or operation that isn't listed
// is an error there, even if the member exists.
void RegisterProbes(ComponentTypes& types)
{
    types.Add<SettingsProbe>("SettingsProbe")
        .Setting("flag", &SettingsProbe::flag)
        .Setting("count", &SettingsProbe::count)
        .Setting("speed", &SettingsProbe::speed)
        .Setting("label", &SettingsProbe::label)
        .Setting("offset", &SettingsProbe::offset)
        .Setting("tint", &SettingsProbe::tint)
        .Setting("mood", &SettingsProbe::mood)
        .Setting("numberedMood", &SettingsProbe::numberedMood)
        .Setting("target", &SettingsProbe::target)
        .Setting("image", &SettingsProbe::image)
        .Setting("picture", &SettingsProbe::picture)
        .Setting("stops", &SettingsProbe::stops);
    types.Add<CallProbe>("CallProbe")
        .Operation("Hit", &CallProbe::Hit)
        .Operation("SetFlag", &CallProbe::SetFlag)
        .Operation("SetCount", &CallProbe::SetCount)
        .Operation("SetSpeed", &CallProbe::SetSpeed)
        .Operation("SetLabel", &CallProbe::SetLabel)
        .Operation("SetTarget", &CallProbe::SetTarget)
        .Operation("TakePointer", &CallProbe::TakePointer);
    types.Add<DataSource>("DataSource").Event("done", &DataSource::done).Event("plain", &DataSource::plain);
}

// The store and the types stand before the world, which keeps pointers to both, so they outlive
// it.
struct SceneLoaderTest : ::testing::Test {
    ResourceStore scenes{OUTWIT_TEST_DATA "/scenes"};
    ComponentTypes types;
    TestWorld test;

    SceneLoaderTest()
    {
        RegisterEngineComponents(types);
        RegisterProbes(types);
        // The types are complete before the world gets them and before any scene is loaded.
        test.world.SetTypes(&types);
        test.UseServices({.resources = &scenes});
    }

    // Only builds the objects. They belong to the result and can't be found by path until
    // AdoptRoots hands them to the world.
    SceneLoadResult Load(const std::string& name)
    {
        SceneLoader loader(test.world, scenes, types);
        return loader.LoadScene(name);
    }

    // Loads a scene that must have no errors and hands it to the world.
    void Adopt(const std::string& name)
    {
        auto loaded = Load(name);
        // Comparing the described errors with an empty list prints them all when there are some.
        ASSERT_EQ(Describe(loaded.errors), std::vector<std::string>{});
        test.world.AdoptRoots(std::move(loaded.roots));
    }

    // The full name of a resource's file, as errors give it.
    std::string File(const std::string& resource) const { return (scenes.Root() / (resource + ".json")).string(); }

    static std::vector<std::string> Describe(const DataErrors& errors)
    {
        std::vector<std::string> lines;
        for (auto& error : errors)
            lines.push_back(error.Describe());
        return lines;
    }

    // Finds the nth component of a type on an object, counted from 0. The cast also accepts types
    // derived from T.
    template<typename T>
    T& Get(const std::string& path, std::size_t nth = 0)
    {
        SceneObject* object = test.world.FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        std::size_t seen = 0;
        for (auto& component : object->Components())
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && seen++ == nth)
                return *typed;
        ADD_FAILURE() << "no such component on " << path;
        // A reference must be returned, so with nothing to return the case ends by an exception,
        // which GoogleTest reports as a failure.
        throw std::runtime_error("missing component");
    }
};

// An error expected in a file at a JSON pointer, whose message names the word.
struct ErrorAt {
    std::string file;
    // The JSON pointer to the faulty value. It is empty when the error concerns the file as a
    // whole.
    std::string pointer;
    std::string word;
};

// Every expected error is reported once, and nothing else is.
void ExpectErrors(const DataErrors& actual, const std::vector<ErrorAt>& expected)
{
    // Marks the errors already used, so that one error can't satisfy two expectations and an error
    // reported twice is left over. The order of the errors doesn't matter.
    std::vector<bool> matched(actual.size(), false);
    for (auto& want : expected) {
        bool found = false;
        for (std::size_t i = 0; i < actual.size() && !found; ++i) {
            if (matched[i] || actual[i].file != want.file || actual[i].pointer != want.pointer
                || actual[i].message.find(want.word) == std::string::npos)
                continue;
            matched[i] = true;
            found = true;
        }
        if (!found)
            ADD_FAILURE() << "no error in " << want.file << " at \"" << want.pointer << "\" about " << want.word;
    }
    // What is still unmarked was not expected.
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!matched[i])
            ADD_FAILURE() << "unexpected: " << actual[i].Describe();
}
}

// Reads one scene that uses each kind of setting, first on the objects themselves and then on
// their components.
TEST_F(SceneLoaderTest, SettingsOfEveryKindAreRead)
{
    Adopt("Settings");
    SceneObject& holder = *test.world.FindByPath("Holder");
    EXPECT_EQ(holder.LocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_FLOAT_EQ(holder.LocalRotation(), 30);
    EXPECT_EQ(holder.LocalScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(holder.Size(), (Vector2{40, 50}));
    EXPECT_EQ(holder.Pivot(), (Vector2{0, 1}));
    SceneObject* child = test.world.FindByPath("Holder/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->ActiveSelf());

    auto& probe = Get<SettingsProbe>("Holder");
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.count, 7);
    EXPECT_FLOAT_EQ(probe.speed, 2.5f);
    EXPECT_EQ(probe.label, "hello");
    EXPECT_EQ(probe.offset, (Vector2{3, -4}));
    EXPECT_EQ(probe.tint, Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(probe.mood, Mood::Wild) << "by name";
    EXPECT_EQ(probe.numberedMood, Mood::Eager) << "by number";
    // A path in the file has become a pointer to the object itself.
    EXPECT_EQ(probe.target, child);
    // Here the path leads to an object, and the type of the field chooses the component on it.
    EXPECT_EQ(probe.image, test.world.FindByPath("Picture")->GetComponent<Image>());
    EXPECT_EQ(probe.picture.Name(), "Pictures/halves");
    EXPECT_EQ(probe.picture.Width(), 8);
    // A list keeps the file's order and may name the same object twice.
    EXPECT_EQ(probe.stops, (std::vector<SceneObject*>{test.world.FindByPath("Picture"), child, child}));
    EXPECT_EQ(probe.countWhenCreated, 7) << "settings come before Created";

    // A second component of the same type on one object has its own settings and its own enabled
    // state.
    auto& second = Get<SettingsProbe>("Holder", 1);
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_EQ(second.tint, Color::FromBytes(0, 51, 255));
    EXPECT_EQ(second.count, 0) << "what the file leaves out keeps its initial value";

    auto& image = Get<Image>("Picture");
    EXPECT_EQ(image.color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(image.fillMethod, FillMethod::Radial);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_FALSE(image.catchesHits);
    EXPECT_FLOAT_EQ(image.minimumHitAlpha, 0.5f);
    auto& canvas = Get<Canvas>("Picture");
    EXPECT_EQ(canvas.sortOrder, 3);
    EXPECT_EQ(canvas.offsetMin, (Vector2{0, 150}));
    EXPECT_EQ(canvas.offsetMax, (Vector2{0, -20}));
    // The height is 1920 less 150 at one end and 20 at the other, 1750. The width stays 1080, as
    // the x insets are 0.
    EXPECT_EQ(test.world.FindByPath("Picture")->Size(), (Vector2{1080, 1750})) << "a canvas spans the screen less its insets";
    auto& label = Get<TextLabel>("Picture");
    EXPECT_EQ(label.text, "Hi");
    EXPECT_EQ(label.alignment, TextAlignment::Right);
}

// A picture that can't be found must not stop a scene, so it goes to the warnings and the errors
// stay empty.
TEST_F(SceneLoaderTest, AMissingPictureIsAWarningAndTheSceneStillLoads)
{
    // Load and not Adopt, because the warnings and the roots themselves are looked at.
    auto loaded = Load("Placeholder");
    EXPECT_EQ(Describe(loaded.errors), std::vector<std::string>{});
    ASSERT_EQ(loaded.roots.size(), 1u);
    ExpectErrors(loaded.warnings, {{File("Scenes/Placeholder"), "/objects/0/components/0/picture", "Pictures/NotThere"}});
    auto* image = loaded.roots[0]->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->picture.IsSet()) << "a placeholder handle stands in";
    // The placeholder counts as set but has no size.
    EXPECT_EQ(image->picture.Width(), 0);
}

TEST_F(SceneLoaderTest, EventsCallTheirBoundOperationsWithTheirArguments)
{
    Adopt("Bindings");
    auto& receiver = Get<CallProbe>("Receiver");
    auto& spare = Get<CallProbe>("Spare");
    SceneObject& mark = *test.world.FindByPath("Receiver/Mark");

    // A real tap: the trigger hands its pointer event on, the button its click.
    test.world.Step(1.0 / 60);
    test.world.Input().Press(0, {310, 290});
    // Input is handled when the world steps. The press alone reaches the trigger; the button waits
    // for the release.
    test.world.Step(1.0 / 60);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"TakePointer 310,290"});
    // Released where it was pressed, which makes it a click.
    test.world.Input().Release(0, {310, 290});
    test.world.Step(1.0 / 60);
    // The button's listeners run in the file's order, one for each kind of argument: none, bool,
    // int, float, text and object.
    EXPECT_EQ(receiver.calls,
        (std::vector<std::string>{
            "TakePointer 310,290", "Hit", "SetFlag true", "SetCount 42", "SetSpeed 0.500000", "SetLabel go", "SetTarget Mark"}));
    EXPECT_FALSE(mark.ActiveSelf()) << "an operation of the object itself";

    receiver.calls.clear();
    auto& source = Get<DataSource>("Caller");
    // The file binds no object here: the listener gets the one the event carries, and null is
    // passed on as well.
    source.done.Invoke(test.world.FindByPath("Spare"));
    source.done.Invoke(nullptr);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"SetTarget Spare", "SetTarget null"}));
    source.plain.Invoke();
    EXPECT_EQ(spare.calls, std::vector<std::string>{"Hit"});
}

// Checks both stages of an object's end: destroyed but still in memory, and then freed.
TEST_F(SceneLoaderTest, AListenerWhoseTargetIsGoneDoesNothing)
{
    Adopt("Bindings");
    // This reference may be used only until the next Step, which frees the component.
    auto& receiver = Get<CallProbe>("Receiver");
    auto& button = Get<Button>("Caller");
    auto& source = Get<DataSource>("Caller");
    test.world.FindByPath("Receiver")->Destroy();

    button.onClick.Invoke();
    source.done.Invoke(nullptr);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{}) << "gone at once, though freed only at the end of the frame";

    // Ends the frame, so the receiver is really gone. The same events must now find no target and
    // still not fail.
    test.world.Step(1.0 / 60);
    ASSERT_EQ(test.world.FindByPath("Receiver"), nullptr);
    button.onClick.Invoke();
    source.done.Invoke(nullptr);
    PointerEvent event;
    // The pointer event has a listener on the receiver too, so it is tried as well.
    Get<PointerEventTrigger>("Caller").pointerDown.Invoke(event);
    source.plain.Invoke();
    // Spare was not destroyed, and the one call of plain must reach it.
    EXPECT_EQ(Get<CallProbe>("Spare").calls, std::vector<std::string>{"Hit"}) << "the other listeners still work";
}

// The included file brings Left and Right, once among the roots and once below Last.
TEST_F(SceneLoaderTest, IncludesSpliceTheObjectsOfAnotherFile)
{
    Adopt("Includes");
    std::vector<std::string> roots;
    for (SceneObject* root : test.world.Roots())
        roots.push_back(root->Name());
    // The included objects stand at the place of their include, between First and Last, and not at
    // the end.
    EXPECT_EQ(roots, (std::vector<std::string>{"First", "Left", "Right", "Last", "Pointer"}));
    SceneObject& last = *test.world.FindByPath("Last");
    ASSERT_EQ(last.ChildCount(), 2u);
    EXPECT_EQ(last.Child(0)->Name(), "Left");
    EXPECT_EQ(last.Child(1)->Name(), "Right");
    EXPECT_NE(last.Find("Left/Inner"), test.world.FindByPath("Left/Inner")) << "each include makes its own objects";

    auto& pointer = Get<SettingsProbe>("Pointer");
    // A reference may point into an included part by the path it has once spliced in.
    EXPECT_EQ(pointer.target, test.world.FindByPath("Left/Inner"));
    EXPECT_EQ(pointer.stops, (std::vector<SceneObject*>{last.Find("Right"), test.world.FindByPath("Right")}));
    // Paths in an included file start from the scene's roots as well.
    Image* rootImage = test.world.FindByPath("Right")->GetComponent<Image>();
    EXPECT_EQ(Get<SettingsProbe>("Left/Inner").image, rootImage);
    // The copy below Last has a Right of its own beside it, but its path still leads to the root
    // of that name.
    EXPECT_EQ(Get<SettingsProbe>("Last/Left/Inner").image, rootImage);
}

// Loading goes on after each error, through the included files too, so that one load shows all
// there is to mend.
TEST_F(SceneLoaderTest, EveryErrorOfAFileIsListedWithItsPlace)
{
    auto loaded = Load("Broken");
    const std::string broken = File("Scenes/Broken");
    const std::string cycle = File("Scenes/Parts/CycleA");
    const std::string syntax = File("Scenes/Parts/Syntax");
    // The pointers count from 0: the second component of the first object.
    const std::string probe = "/objects/0/components/1";
    const std::string click = "/objects/1/components/0/onClick";
    // A wrong key is named at the key itself, a wrong value at its value. CycleA's error stands at
    // the include that leads back to Broken. A file that can't be parsed has no place inside it,
    // so its pointer is empty and the message gives the line.
    ExpectErrors(loaded.errors,
        {
            {broken, "/objects/0/components/0/type", "Nope"},
            {broken, probe + "/speedd", "speedd"},
            {broken, probe + "/count", "integer"},
            {broken, probe + "/target", "Missing/Thing"},
            {broken, probe + "/mood", "Furious"},
            {broken, probe + "/image", "Receiver/Mark"},
            {broken, click + "/0/operation", "Jump"},
            {broken, click + "/1/argument", "integer"},
            {broken, click + "/2/target", "Nowhere"},
            {broken, click + "/3", "SetCount"},
            {broken, click + "/4/argument", "Hit"},
            {broken, click + "/5/argument", "SetTarget"},
            {broken, "/objects/3/include", "Scenes/Parts/Missing"},
            {cycle, "/objects/0/components/0/fillAmount", "number"},
            {cycle, "/objects/1/include", "Scenes/Broken"},
            {syntax, "", "line 3"},
        });
    // The missing picture stays a warning even among errors, and is listed apart from them.
    ExpectErrors(loaded.warnings, {{broken, "/objects/2/components/1/picture", "Pictures/NotThere"}});
}

// The new scene is built in full before the current one is given up, so a failed build leaves the
// world as it was.
TEST_F(SceneLoaderTest, ABrokenSceneIsNotUsedAndTheCurrentOneStays)
{
    // Stands in for the app's own builder and returns either the finished roots or an error.
    test.world.SetSceneBuilder([this](World&, const std::string& name) -> Result<std::vector<std::unique_ptr<SceneObject>>> {
        auto loaded = Load(name);
        // One error is enough to refuse the whole scene. The roots built so far are freed with the
        // result.
        if (!loaded.errors.empty())
            return loaded.errors.front();
        // The roots are held by unique_ptr and can't be copied, so they must be moved out.
        return std::move(loaded.roots);
    });
    ASSERT_TRUE(test.world.LoadSceneNow("Includes"));
    EXPECT_FALSE(test.world.LoadSceneNow("Broken"));
    EXPECT_EQ(test.world.ActiveSceneName(), "Includes");
    EXPECT_NE(test.world.FindByPath("Pointer"), nullptr);
    EXPECT_EQ(test.world.FindByPath("B"), nullptr);
    // Objects of the failed build were freed; nothing of them is left to find.
    test.world.Step(1.0 / 60);
    // Five are the roots of Includes; any more would come from the failed build.
    EXPECT_EQ(test.world.Roots().size(), 5u);
}

TEST_F(SceneLoaderTest, FilesThatCannotBeReadAreErrors)
{
    struct Case {
        const char* scene;
        std::string file;
        const char* word;
    };
    // A file with bad syntax, one that doesn't exist, and a name that leads out of the store. The
    // last is reported by the name as given, not by a path inside the store.
    const Case cases[] = {
        {"Parts/Syntax", File("Scenes/Parts/Syntax"), "line 3"},
        {"Nothing", File("Scenes/Nothing"), "Scenes/Nothing"},
        {"../Outside", "../Outside", "refused"},
    };
    for (auto& item : cases) {
        auto loaded = Load(item.scene);
        SCOPED_TRACE(item.scene);
        // None of these files gave any content to point into, so the pointer is empty.
        ExpectErrors(loaded.errors, {{item.file, "", item.word}});
        EXPECT_TRUE(loaded.roots.empty());
    }
}

// Both would go on too long, but a cycle is a mistake in the files and a deep chain only passes a
// limit, so the messages must differ.
TEST(SceneIncludes, ACycleAndADepthPastTheLimitAreToldApart)
{
    TemporaryFolder assets("outwit-includes");
    std::filesystem::create_directories(assets.Path() / "Scenes");
    // Writes a scene whose only object is an include of another scene.
    auto write = [&](const std::string& name, const std::string& included) {
        std::ofstream(assets.Path() / "Scenes" / (name + ".json"))
            << R"({"objects": [{"include": "Scenes/)" + included + R"("}]})";
    };
    // The shortest cycle: a file that includes itself.
    write("Loop", "Loop");
    // Deep0 includes Deep1 and so on up to Deep12. All the names differ, so nothing repeats and
    // only the depth can stop the load.
    for (int i = 0; i < 12; ++i)
        write("Deep" + std::to_string(i), "Deep" + std::to_string(i + 1));
    // The chain ends in a valid empty scene, so no missing file can cause the error.
    std::ofstream(assets.Path() / "Scenes" / "Deep12.json") << R"({"objects": []})";
    ResourceStore resources(assets.Path());
    ComponentTypes types;
    TestWorld test;
    auto loop = SceneLoader(test.world, resources, types).LoadScene("Loop");
    ASSERT_EQ(loop.errors.size(), 1u);
    EXPECT_NE(loop.errors[0].message.find("includes itself"), std::string::npos) << loop.errors[0].Describe();
    auto deep = SceneLoader(test.world, resources, types).LoadScene("Deep0");
    // One error only: the load stops going down at the limit and doesn't report the files below
    // it.
    ASSERT_EQ(deep.errors.size(), 1u);
    EXPECT_NE(deep.errors[0].message.find("deeper than 8 includes"), std::string::npos) << deep.errors[0].Describe();
    // The scene itself and eight included files: the ninth include, in Deep7, is one too many.
    EXPECT_EQ(deep.errors[0].file, (assets.Path() / "Scenes" / "Deep7.json").string());
}

// A name registered twice used to free the first description while the
// table by type still pointed to it.
TEST(ComponentTypeRegistration, ASecondTypeUnderOneNameLeavesTheFirstWhole)
{
    // Two different types under one name, each with a member the other lacks, so a lookup shows
    // whose description it found.
    auto registerTwice = [](ComponentTypes& types) {
        types.Add<CallProbe>("Probe").Operation("Hit", &CallProbe::Hit);
        types.Add<DataSource>("Probe").Event("done", &DataSource::done);
    };
#ifndef NDEBUG
    // With assertions on, the second registration ends the program. GoogleTest runs the block in a
    // child process and looks for this text in what it printed.
    EXPECT_DEATH(
        {
            ComponentTypes types;
            registerTwice(types);
        },
        "registered once");
#else
    // With assertions off, the second registration is ignored and the first must stay whole.
    ComponentTypes types;
    registerTwice(types);
    const ComponentType* byName = types.Find("Probe");
    ASSERT_NE(byName, nullptr);
    // The table by name and the table by type must lead to the same description.
    EXPECT_EQ(byName, types.Find(typeid(CallProbe)));
    EXPECT_EQ(byName->name, "Probe");
    EXPECT_NE(byName->FindOperation("Hit"), nullptr);
    EXPECT_EQ(byName->FindEvent("done"), nullptr);
    // The refused type must not be left half registered, known by its type but not by a name.
    EXPECT_EQ(types.Find(typeid(DataSource)), nullptr);
    EXPECT_EQ(types.Names(), std::vector<std::string>{"Probe"});
#endif
}
