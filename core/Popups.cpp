/*
 * Changes a panel's visibility and plays the matching sound only on a real change; a null group
 * does nothing.
 */
#include "core/Popups.h"

#include "core/AudioManager.h"
#include "platform/PanelGroup.h"

void Popups::Open(PanelGroup* group)
{
    if (!group)
        return;
    // Has to be read before Show changes it.
    bool wasShown = group->IsShown();
    group->Show();
    if (AudioManager* audio = AudioManager::Instance(); audio && !wasShown)
        audio->PlayPopupOpenSound();
}

void Popups::Close(PanelGroup* group)
{
    if (!group)
        return;
    bool wasShown = group->IsShown();
    group->Hide();
    if (AudioManager* audio = AudioManager::Instance(); audio && wasShown)
        audio->PlayPopupCloseSound();
}
