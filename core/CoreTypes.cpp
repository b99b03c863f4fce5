/*
 * Ties the strings used in scene data to the C++ types, fields and methods behind them. Each Add
 * names a component type, and the calls chained on it name its settings, events and operations.
 * Changing a string here breaks scene data that still uses the old one.
 */
#include "core/CoreTypes.h"

#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/Initializer.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/RewardFlight.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/ComponentTypes.h"

void RegisterCoreComponents(ComponentTypes& types)
{
    // Hints, lives and the last unlocked level are not scene settings: LoadData reads them from
    // the stored settings.
    types.Add<GlobalVariables>("GlobalVariables")
        .Setting("maxLivesAmount", &GlobalVariables::maxLivesAmount)
        .Setting("numerOfLevels", &GlobalVariables::numerOfLevels)
        .Setting("charactersSprites", &GlobalVariables::charactersSprites)
        .Operation("SaveData", &GlobalVariables::SaveData);
    types.Add<Initializer>("Initializer").Event("gameStarted", &Initializer::gameStarted);
    types.Add<LocalizationManager>("LocalizationManager")
        .Setting("missingTextString", &LocalizationManager::missingTextString)
        .Operation("ChangeLanguage", &LocalizationManager::ChangeLanguage);
    types.Add<LocalizedText>("LocalizedText").Setting("key", &LocalizedText::key).Operation("SetText", &LocalizedText::SetText);
    // The players are not settings, as Created finds them by child name. The popup, claim, pick-up
    // and drop sounds have no operation, so scene data cannot bind to them.
    types.Add<AudioManager>("AudioManager")
        .Operation("PlayClickSound", &AudioManager::PlayClickSound)
        .Operation("PlayWinSound", &AudioManager::PlayWinSound)
        .Operation("PlayLoseSound", &AudioManager::PlayLoseSound)
        .Operation("MusicOn", &AudioManager::MusicOn)
        .Operation("SoundOn", &AudioManager::SoundOn)
        .Operation("VibrationOn", &AudioManager::VibrationOn);
    types.Add<RewardFlight>("RewardFlight")
        .Setting("target", &RewardFlight::target)
        .Setting("counter", &RewardFlight::counter)
        .Setting("tally", &RewardFlight::tally)
        .Setting("tallyCounter", &RewardFlight::tallyCounter);
}
