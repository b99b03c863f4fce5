// The checks across files: levels promised by the start-up scene have their
// scenes and questions, and every UI file has the keys the code looks up.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "app/check/GameDataCheck.h"
#include "app/Harness.h"

namespace fs = std::filesystem;

namespace {
bool Reported(const DataErrors& errors, const std::string& fileEnd, const std::string& pointer, const std::string& fragment)
{
    for (auto& error : errors)
        if (error.file.ends_with(fileEnd) && error.pointer == pointer && error.message.find(fragment) != std::string::npos)
            return true;
    return false;
}
}

TEST(GameDataCheck, FindsMissingLevelScenesQuestionsAndKeys)
{
    DataErrors errors = CheckGameData(OUTWIT_TEST_DATA "/gamedata");
    EXPECT_TRUE(Reported(errors, "Scenes/Splash.json", "/objects/0/components/0/numerOfLevels", "Level2.json"));
    EXPECT_TRUE(Reported(errors, "Scenes/Splash.json", "/objects/0/components/0/numerOfLevels", "Level3.json"));
    EXPECT_TRUE(Reported(errors, "Questions/language_xx.json", "/questions", "2 question records for 3 levels"));
    EXPECT_TRUE(Reported(errors, "Ui/language_xx.json", "/items", "\"key_claim\""));
    // The menu takes the first item containing "key_no": the exit popup would say "out of brains".
    EXPECT_TRUE(Reported(errors, "Ui/language_xx.json", "/items/16", "\"key_no_brain_text\" stands before \"key_no\""));
    // The complete English files, whose "key_no" comes first, and the level that exists are not reported.
    EXPECT_EQ(errors.size(), 5u);
}

TEST(GameDataCheck, TheShippedAssetsAreConsistent)
{
    DataErrors errors = CheckGameData(OUTWIT_SOURCE_ASSETS);
    for (auto& error : errors)
        ADD_FAILURE() << error.Describe();
}

TEST(GameDataCheck, FoldersWithoutAStartUpSceneAreLeftAlone)
{
    EXPECT_TRUE(CheckGameData(OUTWIT_TEST_DATA "/localization").empty());
}

TEST(GameDataCheck, OddStartUpScenesAreReportedQuicklyNotACrash)
{
    TemporaryFolder assets("outwit-gamedata");
    fs::create_directories(assets.Path() / "Scenes");
    std::ofstream(assets.Path() / "Scenes" / "Level1.json") << R"({"objects": []})";
    auto splashWith = [&](const std::string& components) {
        std::ofstream(assets.Path() / "Scenes" / "Splash.json")
            << R"({"objects": [{"name": "A", "components": )" + components + "}]}";
    };
    // A component whose type is not a text is the scene check's to report; this check looks past it.
    splashWith(R"([{"type": 7}, {"type": ["GlobalVariables"]}, {"type": "GlobalVariables", "numerOfLevels": 1}])");
    EXPECT_TRUE(CheckGameData(assets.Path()).empty());
    // Two thousand million levels promised: the first missing one, then the rest as one range, found at once.
    splashWith(R"([{"type": "GlobalVariables", "numerOfLevels": 2000000000}])");
    auto started = std::chrono::steady_clock::now();
    DataErrors errors = CheckGameData(assets.Path());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].message.ends_with("/Level2.json")) << errors[0].Describe();
    EXPECT_NE(errors[1].message.find("Level3.json to "), std::string::npos) << errors[1].Describe();
    EXPECT_TRUE(errors[1].message.ends_with("Level2000000000.json")) << errors[1].Describe();
    splashWith(R"([{"type": "GlobalVariables", "numerOfLevels": 0}])");
    errors = CheckGameData(assets.Path());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("at least one"), std::string::npos) << errors[0].Describe();
}
