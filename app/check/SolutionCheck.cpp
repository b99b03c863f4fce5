/*
 * Checks that a level scene has its scripts and that a solution script fits its level. Both entry
 * points take the level from the resource name through LevelNumberOf and install the script
 * expectations before building a Script. CheckSolution then reads the same text as plain JSON to
 * collect the object paths its steps name, and loads the level's scene in a temporary World to
 * look each one up. The World that was current before is made current again at the end.
 */
#include "app/check/SolutionCheck.h"

#include <regex>
#include <set>
#include <string>

#include "app/LevelFiles.h"
#include "app/check/CheckCommand.h"
#include "app/ScriptExpectations.h"
#include "script/Script.h"
#include "engine/MemorySettings.h"
#include "engine/ObjectPath.h"
#include "engine/ResourceStore.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/Json.h"

namespace fs = std::filesystem;

namespace {
// A replay is shown to the player, so it may not touch what the player owns, nor reload the scene.
const std::set<std::string> refusedInSolutions = {"setting", "quit", "kill", "reload"};
// Expectation subjects that name an object (docs/scripting.md); "trace" has a "text" of its own.
const std::set<std::string> objectSubjects = {"active", "text", "played", "position", "scale", "rotation", "color", "alpha",
    "picture", "enabled", "shown", "interactable", "input", "siblingIndex"};
// Pointer steps whose value, or whose members here, may be an object path.
const std::set<std::string> pointerSteps = {"tap", "press", "move", "release", "hold", "drag"};

// A path as the script writes it, with the JSON pointer of that value so an error can lead to the
// exact step.
struct NamedObject {
    std::string path;
    std::string pointer;
};

void AddIfPath(const JsonView& value, std::vector<NamedObject>& named)
{
    // Anything but a string is dropped, since only a string can be a path.
    if (value.IsString())
        named.push_back({value.AsString(), value.Pointer()});
}

// The object paths a step names, with where it names them.
void CollectNamedObjects(const std::string& command, const JsonView& value, std::vector<NamedObject>& named)
{
    // A string value is itself the target; an object may name targets in its members, so a drag
    // with string "from" and "to" adds two entries.
    if (pointerSteps.contains(command)) {
        AddIfPath(value, named);
        if (value.IsObject())
            for (const char* member : {"at", "from", "to"})
                if (auto target = value.Member(member))
                    AddIfPath(*target, named);
    } else if (command == "expect" && value.IsObject() && !value.Member("trace")) {
        // The subject's value is the path: {"active": "Door"} adds "Door". Members outside
        // objectSubjects add nothing.
        for (auto& subject : value.MemberNames())
            if (objectSubjects.contains(subject))
                AddIfPath(*value.Member(subject), named);
    }
}
}

int LevelNumberOf(const std::string& resourceName)
{
    // The whole name must match, so "Scenes/Level12" gives 12 while "Scenes/Level0",
    // "Scenes/Level012" and "Scenes/Level12b" give 0. Six digits at most keep std::stoi below in
    // range.
    static const std::regex level("(?:Scenes|Solutions)/Level([1-9][0-9]{0,5})");
    std::smatch match;
    if (!std::regex_match(resourceName, match, level))
        return 0;
    return std::stoi(match[1].str());
}

DataErrors CheckLevelHasReplays(const CheckedFile& scene)
{
    int level = LevelNumberOf(scene.resourceName);
    if (level == 0)
        return {};
    DataErrors errors;
    std::error_code error;
    fs::path solution = LevelFiles::Solution(scene.assets, level);
    if (!fs::is_regular_file(solution, error))
        errors.push_back({scene.path.string(), "",
            "the level has no solution: " + solution.lexically_relative(scene.assets).string()
                + " (a script, docs/scripting.md) is missing"});
    // The wrong moves are the tests' and never ship: only a checkout has them to look for.
    if (!fs::is_directory(LevelFiles::WrongMoves(scene.assets), error))
        return errors;
    fs::path wrong = LevelFiles::WrongMove(scene.assets, level);
    fs::path shown = wrong.lexically_relative(LevelFiles::Checkout(scene.assets));
    if (!fs::is_regular_file(wrong, error)) {
        errors.push_back({scene.path.string(), "",
            "the level has no wrong move: " + shown.string() + " (a script of a move the level refuses) is missing"});
        // Without a file there is nothing to parse; a missing solution reported above stays in the
        // list.
        return errors;
    }
    UseScriptExpectations();
    Script script = Script::FromFile(wrong);
    // The wrong move is only parsed here, not played.
    errors.insert(errors.end(), script.Errors().begin(), script.Errors().end());
    return errors;
}

DataErrors CheckSolution(const CheckedFile& file, const ComponentTypes& types)
{
    const std::string name = file.path.string();
    int level = LevelNumberOf(file.resourceName);
    // Returning here also keeps level 0 from being turned into a scene name below.
    if (level == 0)
        return {{name, "", "a solution is named after its level: Solutions/LevelN.json"}};
    std::string sceneName = "Scenes/Level" + std::to_string(level);
    std::error_code missing;
    if (!fs::is_regular_file(file.assets / (sceneName + ".json"), missing))
        return {{name, "", "there is no level scene " + sceneName + " for this solution"}};

    UseScriptExpectations();
    Script script = Script::FromText(file.text, name);
    // A script that does not parse ends the check, because the walk below counts on well-formed
    // steps.
    if (!script.IsValid())
        return script.Errors();

    DataErrors errors;
    // The text is parsed again as JSON because the walk needs each value's pointer for its errors.
    auto document = JsonDocument::Parse(file.text, name);
    if (!document)
        return {document.Error()};
    std::vector<NamedObject> named;
    // This dereference has no test of its own: it relies on IsValid() having refused a script
    // without "steps".
    JsonView steps = *document.Value()->Root().Member("steps");
    for (std::size_t i = 0; i < steps.Size(); ++i) {
        JsonView step = steps.At(i);
        for (auto& command : step.MemberNames()) {
            JsonView value = *step.Member(command);
            if (refusedInSolutions.contains(command))
                errors.push_back({name, value.Pointer(),
                    "\"" + command
                        + "\" has no place in a solution: a solution is played to the player, whose profile and game it leaves "
                          "alone"});
            CollectNamedObjects(command, value, named);
        }
    }
    // With no object named there is nothing to look up, so the scene is not loaded.
    if (named.empty())
        return errors;

    // The block below makes its own World current and destroys it at the closing brace, so the
    // earlier one is remembered here.
    World* previous = World::Current();
    {
        // Declaration order matters: locals are destroyed in reverse, so the settings and
        // resources outlive the World that was given pointers to them.
        MemorySettings settings;
        ResourceStore resources(file.assets);
        World world;
        world.MakeCurrent();
        world.SetTypes(&types);
        world.UseServices({.store = &settings, .resources = &resources});
        SceneLoader loader(world, resources, types);
        SceneLoadResult loaded = loader.LoadFile(sceneName);
        // A scene that does not load is the scene's own error, reported with it.
        if (loaded.errors.empty())
            for (auto& object : named)
                if (!FindInRoots(loaded.roots, object.path))
                    errors.push_back({name, object.pointer, "no object at \"" + object.path + "\" in " + sceneName});
    }
    if (previous)
        previous->MakeCurrent();
    return errors;
}
