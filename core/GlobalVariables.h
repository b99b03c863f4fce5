// The state every scene shares: hints, lives, level progress, the level being
// played and the chosen character's pictures. One per run, created with the
// start-up scene and kept alive across every scene load.
#pragma once

#include "core/Characters.h"
#include "platform/Component.h"
#include "platform/Picture.h"

class GlobalVariables : public Component {
public:
    int maxLivesAmount = 5;
    int hintAmount = 0;
    int livesAmount = 0;
    int numerOfLevels = 0;
    int currentLevel = 0;
    int lastLevelUnclocked = 0;
    Picture currentCharacterHappy;
    Picture currentCharacterNormalCutted;
    Picture currentCharacterNormal;
    Characters charactersSprites;

    // The run's instance (Scenes::Instance).
    static GlobalVariables* Instance();

    // A grant of hints or lives: a count at the top of its range stays there
    // rather than wrapping round to a negative number.
    static int Granted(int count, int amount);

    // The unlocked level as far as the levels that exist allow: a stored 0,
    // -5 or 999 is used as 1 or the last level, and stays stored as it is
    // until the player progresses.
    int UnlockedLevel() const;

    void LoadData();
    void SaveData();
    void SetCurrentCharacter();

    void Created() override;
    void AppQuitting() override;
};
