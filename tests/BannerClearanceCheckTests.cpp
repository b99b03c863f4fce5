// `outwit check` refuses a level whose touchable objects reach under the
// bottom banner, where a phone would open the advert instead.
#include <gtest/gtest.h>

#include <fstream>

#include "app/check/CheckCommand.h"
#include "app/Harness.h"
#include "tests/CaseName.h"

namespace fs = std::filesystem;

namespace {
struct ClearanceCase {
    const char* name;
    const char* scene;                // file under Scenes/
    std::string objects;              // the scene's "objects" array
    std::vector<std::string> errors;  // each after "<file> at "
};

// An object of the puzzle at a height, 100 px tall, centred on y.
std::string At(const char* name, int y, const std::string& components, const char* extra = "")
{
    return std::string(R"({"name": ")") + name + R"(", "position": [540, )" + std::to_string(y) + R"(], "size": [200, 100], )"
        + extra + R"("components": [)" + components + "]}";
}

std::string Puzzle(const std::string& children) { return R"([{"name": "Puzzle", "children": [)" + children + "]}]"; }

const std::string button = R"({"type": "Image"}, {"type": "Button"})";

class BannerClearance : public ::testing::TestWithParam<ClearanceCase> { };
}

TEST_P(BannerClearance, NamesEachTouchableObjectUnderTheBanner)
{
    TemporaryFolder assets("outwit-check-banner");
    fs::create_directories(assets.Path() / "Scenes");
    const fs::path scene = assets.Path() / "Scenes" / GetParam().scene;
    std::ofstream(scene) << R"({"objects": )" << GetParam().objects << "}";
    if (std::string_view(GetParam().scene).starts_with("Level")) {
        fs::create_directories(assets.Path() / "Solutions");
        std::ofstream(assets.Path() / "Solutions" / GetParam().scene) << R"({"steps": []})";
    }

    CheckReport report = CheckAssets(assets.Path());

    std::vector<std::string> found;
    for (auto& error : report.errors)
        found.push_back(error.Describe());
    std::vector<std::string> expected;
    for (auto& error : GetParam().errors)
        expected.push_back(scene.string() + " at " + error);
    EXPECT_EQ(found, expected);
}

// The banner on the 1080 x 1920, 420 dpi screen is 90 units: 236.25 px.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, BannerClearance, ::testing::Values(
    ClearanceCase{"AButtonClearOfTheBanner", "Level99.json", Puzzle(At("Ok", 290, button)), {}},
    ClearanceCase{"AButtonReachingUnderIt", "Level99.json", Puzzle(At("Ok", 270, button)),
        {"Puzzle/Ok: its Button takes a touch, but it reaches 17 px under the banner's top edge (y = 237)"}},
    ClearanceCase{"AnInputField", "Level99.json", Puzzle(At("Field", 200, R"({"type": "Image"}, {"type": "InputField"})")),
        {"Puzzle/Field: its InputField takes a touch, but it reaches 87 px under the banner's top edge (y = 237)"}},
    ClearanceCase{"AnItemThatADetectorDrags", "Level99.json",
        Puzzle(At("Sock", 250, R"({"type": "Image"})") + ", " + At("Place", 900, R"({"type": "Image"})") + ", "
            + At("Judge", 1500, R"({"type": "DragDetection", "objectToMove": "Puzzle/Sock", "placeToDrop": "Puzzle/Place"})")),
        {"Puzzle/Sock: DragDetection.objectToMove on Puzzle/Judge is moved or touched there, but it reaches 37 px under the banner's top edge (y = 237)"}},
    ClearanceCase{"ADecorationUnderIt", "Level99.json", Puzzle(At("Grass", 100, R"({"type": "Image"})")), {}},
    ClearanceCase{"AnInactiveButton", "Level99.json", Puzzle(At("Ok", 100, button, R"("active": false, )")), {}},
    // The menu lifts its roots above the banner itself.
    ClearanceCase{"AMenuScene", "Main.json", Puzzle(At("Play", 100, button)), {}}),
    CaseName());
// clang-format on
