// The checks across files: levels promised by the start-up scene have their
// scenes and questions, and every UI file has the keys the code looks up.
#include <gtest/gtest.h>

#include "app/GameDataCheck.h"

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
    // The complete English files and the level that exists are not reported.
    EXPECT_EQ(errors.size(), 4u);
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
