/*
 * Looks its key up anew whenever SetText runs, so calling it again after a language change
 * refreshes the label.
 */
#include "core/LocalizedText.h"

#include "core/LocalizationManager.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

void LocalizedText::SetText()
{
    auto* label = Object().GetComponent<TextLabel>();
    if (!label)
        return;
    LocalizationManager* manager = LocalizationManager::Instance();
    label->text = manager ? manager->GetLocalizedValue(key) : std::string(missingLocalizedText);
}
