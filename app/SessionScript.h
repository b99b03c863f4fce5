// Scripts played into a game session by a driver that runs the frames
// itself: the headless runner, the tests' harness, the browser page's checks.
#pragma once

#include "script/ScriptPlayer.h"

class GameSession;
class MemorySettings;

// Plays the script to its end, running a session frame whenever it needs one.
ScriptOutcome PlayInSession(GameSession& session, ScriptPlayer& player, const Script& script);

// After a "kill" nothing may reach the profile any more: the teardown that
// ends the session would otherwise save what a crash loses. The world's
// store becomes the scratch copy, which must outlive the session.
void CutOffStore(GameSession& session, MemorySettings& scratch);
