/*
 * Plays scripts by running the session's own frames, and can swap the world's store.
 */
#include "app/SessionScript.h"

#include "app/GameSession.h"
#include "app/ScriptExpectations.h"
#include "engine/MemorySettings.h"

ScriptOutcome PlayInSession(GameSession& session, ScriptPlayer& player, const Script& script)
{
    UseScriptExpectations();
    return player.Play(script, [&session] { session.Frame(); });
}

void CutOffStore(GameSession& session, MemorySettings& scratch)
{
    World& world = session.GetWorld();
    // Only a memory store's values carry over; with any other kind, scratch keeps what it held.
    if (auto* memory = dynamic_cast<MemorySettings*>(&world.Store()))
        scratch.Replace(memory->Values());
    world.SetStore(&scratch);
}
