#include "detection/DragFeel.h"

#include "core/AudioManager.h"

void DragFeel::Held(Vector2 pointer)
{
    heldAt_ = pointer;
    held_ = true;
    lifted_ = false;
}

void DragFeel::Moved(Vector2 pointer)
{
    if (lifted_)
        return;
    // A drag entry may come without its press (scene data binds them one by
    // one): the first move is then where it was held.
    if (!held_)
        Held(pointer);
    Vector2 away = pointer - heldAt_;
    if (away.x * away.x + away.y * away.y < liftDistance * liftDistance)
        return;
    lifted_ = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayPickUpSound();
}

void DragFeel::LetGo(bool cancelled)
{
    bool wasLifted = lifted_;
    held_ = false;
    lifted_ = false;
    if (AudioManager* audio = AudioManager::Instance(); audio && wasLifted && !cancelled)
        audio->PlayDropSound();
}
