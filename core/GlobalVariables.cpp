#include "core/GlobalVariables.h"

#include <algorithm>
#include <climits>

#include "platform/Application.h"
#include "platform/Scenes.h"
#include "platform/StoredSettings.h"

GlobalVariables* GlobalVariables::Instance() { return Scenes::Instance<GlobalVariables>(); }

int GlobalVariables::Granted(int count, int amount)
{
    long long sum = static_cast<long long>(count) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int GlobalVariables::UnlockedLevel() const { return std::clamp(lastLevelUnclocked, 1, std::max(1, numerOfLevels)); }

void GlobalVariables::LoadData()
{
    hintAmount = Settings().GetInt("HintAmount", 10);
    // Spending stops at zero, so fewer is damaged data: counting from it
    // would make the player earn back hints they never had.
    if (hintAmount < 0) {
        Log::Error("Stored setting \"HintAmount\" holds " + std::to_string(hintAmount) + "; it is read as 0");
        hintAmount = 0;
    }
    livesAmount = Settings().GetInt("LivesAmount", 30);
    lastLevelUnclocked = Settings().GetInt("LastLevelUnclocked", 1);
}

void GlobalVariables::SaveData()
{
    Settings().SetInt("HintAmount", hintAmount);
    Settings().SetInt("LivesAmount", livesAmount);
    Settings().SetInt("LastLevelUnclocked", lastLevelUnclocked);
}

void GlobalVariables::SetCurrentCharacter()
{
    const std::vector<Picture>* pictures = charactersSprites.PicturesOf(Settings().GetString("Character", "Zeke"));
    // A set with fewer than three poses is bad scene data; it leaves the
    // pictures as they were rather than reading past its end.
    if (!pictures || pictures->size() < 3)
        return;
    currentCharacterHappy = (*pictures)[0];
    currentCharacterNormalCutted = (*pictures)[1];
    currentCharacterNormal = (*pictures)[2];
}

void GlobalVariables::Created()
{
    Object().SetName("GlobalVariables");
    Object().MarkPersistent();
    LoadData();
    SetCurrentCharacter();
    currentLevel = UnlockedLevel();
}

void GlobalVariables::AppQuitting() { SaveData(); }
