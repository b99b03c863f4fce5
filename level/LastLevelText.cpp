#include "level/LastLevelText.h"

#include "core/GlobalVariables.h"
#include "core/LocalizedText.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"

void LastLevelText::Created()
{
    // The level being played is known once the scene is built, and finishing
    // the last one leaves currentLevel where it is.
    const GlobalVariables* state = Scenes::FindFirst<GlobalVariables>();
    LocalizedText* text = Object().GetComponent<LocalizedText>();
    if (!state || !text || lastLevelKey.empty() || state->numerOfLevels <= 0 || state->currentLevel < state->numerOfLevels)
        return;
    text->key = lastLevelKey;
    text->SetText();
}
