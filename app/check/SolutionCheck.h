// Part of `outwit check`: every level has its solution, the script the game
// plays back to a player who asks to be shown and the tests replay, and a
// solution aims only at objects its level's scene has.
#pragma once

#include <filesystem>

#include "platform/Result.h"

class ComponentTypes;
struct CheckedFile;

// The level number of a scene or solution resource name ("Scenes/Level12", "Solutions/Level12"); 0 when it is none.
int LevelNumberOf(const std::string& resourceName);

// A level scene without a solution file: one error, naming the file it lacks.
// So is one without its wrong move, where the assets sit in a checkout
// with tests/levels beside them (an assets folder on its own has none).
DataErrors CheckLevelHasReplays(const CheckedFile& scene);
// A file under Solutions/: a script of its level, every step readable, none
// that would change the profile or end the game, every object path it names
// (targets and the objects of expectations) present in the level's scene.
DataErrors CheckSolution(const CheckedFile& file, const ComponentTypes& types);
