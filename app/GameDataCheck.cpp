/*
 * Checks the game's data files against one another and returns what disagrees, each error with its
 * file, a JSON pointer and a message. The level count found in Splash.json is held against the
 * level scenes on disk and the number of records in each question file. Each UI file is then
 * searched for a fixed set of keys. Files that cannot be parsed or lack the expected array are
 * passed over here, and without a readable Splash.json the check ends at once with no errors.
 */
#include "app/GameDataCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Every UI file must hold these: the level header, the menu's relabelling
// and the timed reward look them up by key.
const char* const requiredUiKeys[] = {"key_skip", "key_click_to_claim_text", "key_play", "key_sidekick", "key_options",
    "key_moreapps", "key_rateus", "key_languages", "key_music", "key_sound", "key_vibration", "key_report_problem",
    "key_submit_trick", "key_privacy_policy", "key_max_brain_text", "key_ok", "key_no_brain_text", "key_exit_text", "key_yes",
    "key_no", "key_daily_reward", "key_day", "key_claim", "key_new_levels_coming_soon"};

std::optional<json> ReadJson(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // The false turns off exceptions: bad syntax comes back as a discarded value, which the next
    // test catches.
    auto parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;  // the file's own check reports the syntax
    return parsed;
}

// The numerOfLevels that the start-up scene's GlobalVariables is given, with its place.
std::optional<std::pair<int, std::string>> NumberOfLevels(const json& scene)
{
    // The shape is tested before each access, since indexing a const json by a key it lacks is
    // undefined.
    if (!scene.contains("objects") || !scene["objects"].is_array())
        return std::nullopt;
    const auto& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& object = objects[i];
        if (!object.is_object() || !object.contains("components") || !object["components"].is_array())
            continue;
        const auto& components = object["components"];
        for (std::size_t c = 0; c < components.size(); ++c) {
            const auto& component = components[c];
            // The first match wins, and a number written as 12.0 does not count as an integer. A
            // match in objects[2], components[0] yields the pointer
            // /objects/2/components/0/numerOfLevels.
            if (component.is_object() && component.value("type", "") == "GlobalVariables" && component.contains("numerOfLevels")
                && component["numerOfLevels"].is_number_integer())
                return std::pair{component["numerOfLevels"].get<int>(),
                    "/objects/" + std::to_string(i) + "/components/" + std::to_string(c) + "/numerOfLevels"};
        }
    }
    return std::nullopt;
}
}

DataErrors CheckGameData(const fs::path& assets)
{
    DataErrors errors;
    fs::path splash = assets / "Scenes" / "Splash.json";
    auto scene = ReadJson(splash);
    if (!scene)
        return errors;
    auto levels = NumberOfLevels(*scene);
    if (levels) {
        auto [count, pointer] = *levels;
        // Levels count from 1, so a count of 3 needs Level1.json to Level3.json. Each missing file
        // is an error of its own, placed at the count that promised it.
        for (int level = 1; level <= count; ++level) {
            fs::path file = assets / "Scenes" / ("Level" + std::to_string(level) + ".json");
            if (!fs::is_regular_file(file))
                errors.push_back({splash.string(), pointer, "promises " + std::to_string(count) + " levels but there is no " + file.string()});
        }
        // With the error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        std::error_code error;
        for (auto& entry : fs::directory_iterator(assets / "Localization" / "Questions", error)) {
            auto questions = ReadJson(entry.path());
            if (!questions || !questions->contains("questions") || !(*questions)["questions"].is_array())
                continue;
            auto records = (*questions)["questions"].size();
            // Only too few records are an error: 98 for 100 levels is reported once for that file,
            // while 105 passes.
            if (records < static_cast<std::size_t>(count))
                errors.push_back({entry.path().string(), "/questions",
                    std::to_string(records) + " question records for " + std::to_string(count) + " levels (" + splash.string() + ":" + pointer + ")"});
        }
    }
    // This part does not depend on the level count, so it also runs when the start-up scene gives
    // none.
    std::error_code error;
    for (auto& entry : fs::directory_iterator(assets / "Localization" / "Ui", error)) {
        auto ui = ReadJson(entry.path());
        if (!ui || !ui->contains("items") || !(*ui)["items"].is_array())
            continue;
        // Gathered once per file, so a repeated key counts once and items without a text key are
        // ignored.
        std::set<std::string> keys;
        for (auto& item : (*ui)["items"])
            if (item.is_object() && item.contains("key") && item["key"].is_string())
                keys.insert(item["key"].get<std::string>());
        // Each absent key gives a separate error, which points at the whole items array because
        // there is no item to point at.
        for (const char* key : requiredUiKeys)
            if (!keys.contains(key))
                errors.push_back({entry.path().string(), "/items", std::string("no item with the key \"") + key + "\""});
    }
    return errors;
}
