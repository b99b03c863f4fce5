// `outwit check`: every data file under an assets folder, checked the way the
// game will read it, with every error listed at once as "file:pointer:
// message". Each folder has its checker; files elsewhere must at least parse.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Result.h"

struct CheckedFile {
    std::filesystem::path assets;  // the assets folder being checked
    std::filesystem::path path;    // the file, under assets
    std::string resourceName;      // "Scenes/Main": the path without ".json"
    std::string text;
};

struct AssetChecker {
    // Relative to the assets folder ("Localization/Ui"); the checker of the
    // longest folder that holds a file is the one that checks it.
    std::filesystem::path folder;
    std::function<DataErrors(const CheckedFile&)> check;
};

// Scenes load on a fresh world with every component type; the two kinds of
// localization files must have their records' shape; the rest must parse.
std::vector<AssetChecker> StandardCheckers();

class ComponentTypes;
class TextFitCheck;

// How a scene file is used: a whole scene, a part other scenes include
// (what its components find from the scene root is judged where it is
// included), or a scene a level maker is making (`outwit --edit`), which
// needs no solution yet.
enum class SceneUse { Scene, IncludedPart, BeingMade };
// Loads the scene on a fresh world and checks what the game needs of it:
// its references, its texts in every language, a level's banner clearance.
DataErrors CheckSceneFile(const CheckedFile& file, const ComponentTypes& types, TextFitCheck& texts, SceneUse use);
// A localization file by its folder's record shape, anything else as JSON.
DataErrors CheckTextFile(const CheckedFile& file);
// What the game would refuse to load of a picture, or draw otherwise than drawn.
DataErrors CheckPictureFile(const std::filesystem::path& path);

struct CheckReport {
    int filesChecked = 0;
    DataErrors errors;
};

CheckReport CheckAssets(const std::filesystem::path& assets, const std::vector<AssetChecker>& checkers = StandardCheckers());

// Prints the errors and the summary; returns the exit code.
int RunCheck(const std::filesystem::path& assets, std::ostream& out);
