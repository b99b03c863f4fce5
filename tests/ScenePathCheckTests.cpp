// The objects the menu and the level screen find by path, by child index or
// as labels of the relabelling: `outwit check` names the scene file and the
// path of every one a scene has lost, before the game would only log it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CaseName.h"
#include "app/check/CheckCommand.h"
#include "app/Harness.h"

namespace fs = std::filesystem;

namespace {
// Copies shipped scene files into a temporary folder, damages one object in a copy, runs
// CheckAssets on that folder and looks for the error that should result. A parameterised test
// takes its damage from a LostObject row: ObjectAt walks the parsed JSON to the object, the row's
// function edits it in place, and the scene is written back before the check reads it. A second
// test breaks a level instead of a menu or the level screen, and compares the full list of errors
// about one label. The shipped files serve as the source of the copies and are not written to.
const fs::path shippedAssets = OUTWIT_SOURCE_ASSETS;

// An object of a scene file by its names from the root ("Canvas/ExitPopUp").
nlohmann::json& ObjectAt(nlohmann::json& scene, const std::string& path)
{
    // Points at the array searched for the next name, one level of the scene per name. Indexing by
    // a missing key inserts a null, and a loop over null runs zero times, so a path that goes too
    // deep ends in the throw below.
    nlohmann::json* list = &scene["objects"];
    nlohmann::json* found = nullptr;
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        found = nullptr;
        // The loop does not stop at a match, so among siblings of the same name the last one is
        // taken.
        for (auto& object : *list)
            if (object.value("name", "") == name)
                found = &object;
        if (!found)
            throw std::runtime_error("no \"" + path + "\" in the shipped scene");
        list = &(*found)["children"];
    }
    return *found;
}

struct LostObject {
    const char* name;
    const char* file;  // under Scenes/
    // Names from the file's root joined by "/", as ObjectAt splits them.
    const char* object;
    std::function<void(nlohmann::json&)> lose;
    // A piece of the expected error text; it is searched for, so it need not be the whole message.
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LostObject.
void PrintTo(const LostObject& c, std::ostream* out) { *out << c.file << ": " << c.object; }

auto Rename(const char* name)
{
    // Captures the pointer, not the text, so the name must outlive the function; string literals
    // do. The children stay in place, but paths through the old name no longer resolve.
    return [name](nlohmann::json& object) { object["name"] = name; };
}
auto DropLastChild()
{
    // Needs at least one child: with none, size() - 1 wraps round and erase throws. The rows that
    // use it expect the dropped child's index: "has no child 9" fits a list of ten cut to nine.
    return [](nlohmann::json& object) { object["children"].erase(object["children"].size() - 1); };
}
auto DropComponents()
{
    // The object keeps its name and place, so its path still resolves and the error has to come
    // from the missing component.
    return [](nlohmann::json& object) { object.erase("components"); };
}

class ScenePathCheckTest : public ::testing::TestWithParam<LostObject> { };
}

TEST_P(ScenePathCheckTest, TheCheckNamesTheFileAndThePathOfALostObject)
{
    const LostObject& lost = GetParam();
    TemporaryFolder assets("outwit-scene-paths");
    for (const char* file : {"Main.json", "Level1.json", "Hud/LevelHud.json", "Hud/QuestionText.json"}) {
        // copy_file does not create folders, and "Hud/" is one level deeper; a folder that already
        // exists is no error here.
        fs::create_directories((assets.Path() / "Scenes" / file).parent_path());
        fs::copy_file(shippedAssets / "Scenes" / file, assets.Path() / "Scenes" / file);
    }
    const fs::path edited = assets.Path() / "Scenes" / lost.file;
    // The temporary stream closes at the end of this statement, before the same file is opened for
    // writing.
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(edited));
    lost.lose(ObjectAt(scene, lost.object));
    // This stream is a temporary too, so the text is flushed and closed before CheckAssets reads
    // the file.
    std::ofstream(edited) << scene.dump(2);

    CheckReport report = CheckAssets(assets.Path());
    std::string listed;
    for (auto& error : report.errors)
        listed += error.Describe() + "\n";
    // Other errors may stand beside the expected one. The file is compared as text, so the check
    // has to spell the path just as it was built here.
    bool named = std::any_of(report.errors.begin(), report.errors.end(), [&](const DataError& error) {
        return error.file == edited.string() && error.message.find(lost.message) != std::string::npos;
    });
    EXPECT_TRUE(named) << edited.string() << ": " << lost.message << "\nnot in:\n" << listed;
}

// Object paths start at the file's root, while the expected text may be relative: the last row
// edits "CanvasMenu/HeaderMenu/..." and expects "./HeaderMenu/...".
INSTANTIATE_TEST_SUITE_P(Scenes, ScenePathCheckTest,
    ::testing::Values(LostObject{"ARenamedButton", "Main.json", "Canvas/MainMenu/CharactersButton", Rename("SidekickButton"),
                          "MenuManager.sidekickButtonText: no object at \"Canvas/MainMenu/CharactersButton/Text\""},
        LostObject{"ALabelWithoutItsText", "Main.json", "Canvas/MainMenu/PlayButton/Text", DropComponents(),
            "MenuManager.playButtonText: the object at \"Canvas/MainMenu/PlayButton/Text\" has no TextLabel"},
        LostObject{"ALostLanguageButton", "Main.json", "Canvas/LanguageMenu/PopUp", DropLastChild(),
            "MenuManager.languageButtons: \"Canvas/LanguageMenu/PopUp\" has no child 9"},
        LostObject{"ALostDayCell", "Main.json", "Canvas/DailyRewardPopUp/PopUp/Header", DropLastChild(),
            "MenuManager.dailyRewardDays: \"Canvas/DailyRewardPopUp/PopUp/Header\" has no child 7"},
        LostObject{"ADialogLabelByIndex", "Main.json", "Canvas/ExitPopUp/PopUp/Message", DropComponents(),
            "MenuManager's label for \"key_exit_text\" is missing below \"Canvas/ExitPopUp/PopUp\" (children 0)"},
        LostObject{"ARenamedHeaderInTheLevelScreen", "Hud/LevelHud.json", "CanvasMenu/HeaderMenu/LevemNumberHolder",
            Rename("LevelNumberHolder"), "LevelMenu.levelNumberText: no object at \"./HeaderMenu/LevemNumberHolder/Number\""}),
    CaseName());

// The level screen is one file that every level includes: its question label
// comes from the level's own file, so a level that lost it is named too,
// while the screen's file on its own is no error.
TEST(ScenePathCheck, ALevelThatLostTheQuestionIsNamedBesideTheLevelScreensFile)
{
    TemporaryFolder assets("outwit-scene-paths");
    // Level2 stays whole, so an error about it would show up as a second entry in the list below.
    for (const char* file : {"Level1.json", "Level2.json", "Hud/LevelHud.json", "Hud/QuestionText.json"}) {
        fs::create_directories((assets.Path() / "Scenes" / file).parent_path());
        fs::copy_file(shippedAssets / "Scenes" / file, assets.Path() / "Scenes" / file);
    }
    const fs::path level = assets.Path() / "Scenes/Level1.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(level));
    // The question itself remains in the file; only its parent's name changes, which is enough to
    // break "CanvasLevel/QuestionText".
    Rename("Canvas")(ObjectAt(scene, "CanvasLevel"));
    std::ofstream(level) << scene.dump(2);

    CheckReport report = CheckAssets(assets.Path());
    std::vector<std::string> lost;
    for (auto& error : report.errors)
        if (error.message.starts_with("LevelMenu.questionText:"))
            lost.push_back(error.file + ": " + error.message);
    const std::string hud = (assets.Path() / "Scenes/Hud/LevelHud.json").string();
    // Comparing the whole list proves there is exactly one such error: none for Level2 and none
    // for the screen's file alone. The error's file is the level screen's, and the level follows
    // in brackets.
    EXPECT_EQ(lost,
        std::vector<std::string>{
            hud + ": LevelMenu.questionText: no object at \"CanvasLevel/QuestionText\" (in " + level.string() + ")"});
}
