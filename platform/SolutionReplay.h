// Showing the player how a level is solved: the game plays the level's
// shipped solution on its own, with a ghost finger, and then starts the
// level over for the player. A replay is not play: it changes nothing the
// player owns (progress, hints, lives, settings) and the level screen sends
// no level events and counts no advert while one runs. The replay lives on
// across the scene loads it makes; a level screen finds it among the loaded
// objects (it is one of the start-up scene's persistent ones).
#pragma once

#include "platform/Scenes.h"

class SolutionReplay {
public:
    virtual ~SolutionReplay() = default;

    // The level has a solution that can be shown; a missing or broken one cannot.
    virtual bool CanShow(int level) = 0;
    // Reloads the level and plays its solution; false (nothing happens) when it cannot.
    virtual bool Show(int level) = 0;
    // From the request until the level has started over for the player.
    virtual bool Showing() const = 0;
    // Ends a replay at once and starts its level over, as the player's tap does.
    virtual void Stop() = 0;
};

namespace Replays {
// The game's replay, or nullptr where there is none (a test's bare world).
inline SolutionReplay* Find()
{
    auto all = Scenes::FindAll<SolutionReplay>();
    return all.empty() ? nullptr : all.front();
}
inline bool Showing()
{
    SolutionReplay* replay = Find();
    return replay && replay->Showing();
}
}
