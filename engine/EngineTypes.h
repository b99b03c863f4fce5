// Registers the engine's own component types for scene data.
#pragma once

class ComponentTypes;

void RegisterEngineComponents(ComponentTypes& types);
// The rewards package's two components ("RewardCalendar", "TimedReward") as
// this machine provides them; a platform with its own rewards registers its
// own under those names instead.
void RegisterLocalRewardComponents(ComponentTypes& types);
