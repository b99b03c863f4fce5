// `outwit check` finds a level script's scene references that are missing or
// lead to an object of the wrong kind, before the game runs the scene.
#include <gtest/gtest.h>

#include <fstream>

#include "app/check/CheckCommand.h"
#include "app/Harness.h"
#include "tests/CaseName.h"

namespace fs = std::filesystem;

namespace {
struct ReferenceCase {
    const char* name;
    std::string objects;              // the scene's "objects" array
    std::vector<std::string> errors;  // each after "<file> at "
};

// A counter button and its display, as a ten-presses level has them.
constexpr const char* button = R"({"name": "Button", "components": [{"type": "Image"}]})";
constexpr const char* display = R"({"name": "Display", "components": [{"type": "TextLabel", "text": "0"}]})";

// The script sits one level down, so that its path shows in the message.
std::string Counter(const std::string& settings)
{
    return std::string("[") + button + ", " + display + R"(, {"name": "Puzzle", "children": [{"name": "Counter", "components": [)"
        + R"({"type": "Level160")" + settings + "}]}]}]";
}

class RequiredReferences : public ::testing::TestWithParam<ReferenceCase> { };
}

TEST_P(RequiredReferences, AreReportedWithTheSceneTheObjectAndTheSetting)
{
    TemporaryFolder assets("outwit-check-references");
    fs::create_directories(assets.Path() / "Scenes");
    const fs::path scene = assets.Path() / "Scenes" / "Level99.json";
    std::ofstream(scene) << R"({"objects": )" << GetParam().objects << "}";
    // A level is whole with its solution; the references are what this is about.
    fs::create_directories(assets.Path() / "Solutions");
    std::ofstream(assets.Path() / "Solutions" / "Level99.json") << R"({"steps": []})";

    CheckReport report = CheckAssets(assets.Path());

    std::vector<std::string> found;
    for (auto& error : report.errors)
        found.push_back(error.Describe());
    std::vector<std::string> expected;
    for (auto& error : GetParam().errors)
        expected.push_back(scene.string() + " at " + error);
    EXPECT_EQ(found, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scenes, RequiredReferences, ::testing::Values(
    ReferenceCase{"EveryReferenceOfTheRightKind", Counter(R"(, "buttonToPress": "Button", "counterText": "Display")"), {}},
    ReferenceCase{"AReferenceLeftOut", Counter(R"(, "buttonToPress": "Button")"), {"Puzzle/Counter: Level160.counterText is not set (an object with a TextLabel)"}},
    ReferenceCase{"AReferenceToAnObjectWithoutTheKind", Counter(R"(, "buttonToPress": "Display", "counterText": "Display")"),
        {"Puzzle/Counter: Level160.buttonToPress: \"Display\" has no Image"}},
    ReferenceCase{"AnyObjectWillDoButNoneIsSet", R"([{"name": "Watcher", "components": [{"type": "Level161"}]}])",
        {"Watcher: Level161.robot is not set"}},
    ReferenceCase{"AnEmptyList", R"([{"name": "Pipes", "components": [{"type": "Level179", "valvesToDrop": []}]}])",
        {"Pipes: Level179.valvesToDrop is not set (an object with a BidirectionalDragDetection)"}},
    ReferenceCase{"OneEntryOfAListWithoutTheKind", R"([
        {"name": "Good", "components": [{"type": "BidirectionalDragDetection"}]}, {"name": "Bad"},
        {"name": "Pipes", "components": [{"type": "Level179", "valvesToDrop": ["Good", "Bad"]}]}])",
        {"Pipes: Level179.valvesToDrop: \"Bad\" has no BidirectionalDragDetection"}}),
    CaseName());
// clang-format on
