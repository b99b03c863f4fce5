/*
 * Compares data files with one another: the number of levels given in Splash.json with the level
 * scenes and with the question records of each language, and the keys of each UI file with those
 * the game looks up. Files that cannot be read or parsed add no error here. Without a readable
 * Splash.json nothing is compared; if it merely holds no number of levels, the UI files still are.
 */
#include "app/check/GameDataCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/FileRead.h"
#include "menu/MainMenuLabels.h"
#include "platform/Json.h"

namespace fs = std::filesystem;

namespace {
// Every UI file must hold the keys of the menu's relabelling and these: the
// level header and the timed reward look them up by key.
const char* const otherRequiredUiKeys[] = {"key_skip", "key_click_to_claim_text"};

std::shared_ptr<JsonDocument> ReadJson(const fs::path& file)
{
    std::string text;
    // The file's own check reports one that cannot be read.
    if (FileRead::Whole(file, FileRead::dataLimit, text))
        return nullptr;
    auto parsed = JsonDocument::Parse(text, file.string());
    // The file's own check reports what is wrong with it.
    return parsed ? parsed.Value() : nullptr;
}

// An absent member and one of another kind both come back empty, so callers need a single test.
std::optional<JsonView> ArrayMember(const JsonView& json, const char* name)
{
    auto member = json.Member(name);
    if (!member || !member->IsArray())
        return std::nullopt;
    return member;
}

// The numerOfLevels that the start-up scene's GlobalVariables is given, with its place.
std::optional<std::pair<long long, std::string>> NumberOfLevels(const JsonView& scene)
{
    auto objects = ArrayMember(scene, "objects");
    if (!objects)
        return std::nullopt;
    for (std::size_t i = 0; i < objects->Size(); ++i) {
        auto components = ArrayMember(objects->At(i), "components");
        if (!components)
            continue;
        for (std::size_t c = 0; c < components->Size(); ++c) {
            JsonView component = components->At(c);
            auto type = component.Member("type");
            auto levels = component.Member("numerOfLevels");
            // The first match wins. A count that is not an integer is passed over and the search
            // goes on. The pointer is returned too, so that errors can name the place of the
            // number.
            if (type && type->IsString() && type->AsString() == "GlobalVariables" && levels && levels->IsInteger())
                return std::pair{levels->AsInteger(), levels->Pointer()};
        }
    }
    return std::nullopt;
}

// The level numbers that have a scene file, "Level<n>.json" with n written plainly.
std::set<long long> LevelScenes(const fs::path& scenes)
{
    std::set<long long> levels;
    std::error_code error;
    for (auto it = fs::directory_iterator(scenes, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        // "Level" and ".json" take 10 characters, so a longer name has at least one between them.
        // A leading zero is refused because the names built in CheckGameData have none:
        // "Level07.json" would not stand for level 7.
        if (!name.starts_with("Level") || !name.ends_with(".json") || name.size() <= 10 || name[5] == '0')
            continue;
        // "Level12.json" has 12 characters, so 2 are taken from index 5: "12". "LevelHud.json"
        // gives "Hud" and fails the digit test. At most nine digits keeps std::stoll from
        // overflowing.
        std::string digits = name.substr(5, name.size() - 10);
        if (digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos)
            levels.insert(std::stoll(digits));
    }
    return levels;
}
}

DataErrors CheckGameData(const fs::path& assets)
{
    DataErrors errors;
    fs::path splash = assets / "Scenes" / "Splash.json";
    auto scene = ReadJson(splash);
    if (!scene)
        return errors;
    if (auto levels = NumberOfLevels(scene->Root())) {
        auto [count, pointer] = *levels;
        if (count < 1)
            errors.push_back(
                {splash.string(), pointer, "promises " + std::to_string(count) + " levels; a game has at least one"});
        // What is checked is bounded by the scene files there are, never by the number promised.
        std::set<long long> present = LevelScenes(assets / "Scenes");
        // The set is ordered, so its last element is the highest level; 0 stands for no level
        // scenes.
        long long last = present.empty() ? 0 : *present.rbegin();
        auto file = [&](long long level) { return (assets / "Scenes" / ("Level" + std::to_string(level) + ".json")).string(); };
        const std::string promise = "promises " + std::to_string(count) + " levels but there is no ";
        // Gaps are named one by one up to last + 1, and the rest in a single error. With scenes 1,
        // 2 and 4, last is 4: a count of 5 reports levels 3 and 5, a count of 6 also reports 6,
        // and a count of 9 reports 3, 5 and then the range 6 to 9.
        for (long long level = 1; level <= std::min(count, last + 1); ++level)
            if (!present.contains(level))
                errors.push_back({splash.string(), pointer, promise + file(level)});
        if (count == last + 2)
            errors.push_back({splash.string(), pointer, promise + file(count)});
        else if (count > last + 2)
            errors.push_back({splash.string(), pointer,
                "promises " + std::to_string(count) + " levels but there are no " + file(last + 2) + " to " + file(count)});
        std::error_code error;
        for (auto it = fs::directory_iterator(assets / "Localization" / "Questions", error);
             !error && it != fs::directory_iterator(); it.increment(error)) {
            auto questions = ReadJson(it->path());
            auto records = questions ? ArrayMember(questions->Root(), "questions") : std::nullopt;
            if (!records)
                continue;
            // More records than levels are accepted; only too few are an error.
            if (static_cast<long long>(records->Size()) < count)
                errors.push_back({it->path().string(), "/questions",
                    std::to_string(records->Size()) + " question records for " + std::to_string(count) + " levels ("
                        + splash.string() + ":" + pointer + ")"});
        }
    }
    std::error_code error;
    for (auto it = fs::directory_iterator(assets / "Localization" / "Ui", error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        auto ui = ReadJson(it->path());
        auto items = ui ? ArrayMember(ui->Root(), "items") : std::nullopt;
        if (!items)
            continue;
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < items->Size(); ++i) {
            auto key = items->At(i).Member("key");
            // An item without a usable key still takes a place, so that an index in keys is also
            // the item's index in the file, as the pointer below needs.
            keys.push_back(key && key->IsString() ? key->AsString() : std::string());
        }
        // A set, so a key that several rows share is asked for once.
        std::set<std::string> required(std::begin(otherRequiredUiKeys), std::end(otherRequiredUiKeys));
        for (const MainMenuRow& row : MainMenuRows())
            required.insert(row.key);
        for (const std::string& key : required)
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                errors.push_back({it->path().string(), "/items", "no item with the key \"" + key + "\""});
        // The menu takes the first item whose key contains a row's key, so a
        // longer key that contains it must come after the row's own item.
        std::set<std::string> reported;
        for (const MainMenuRow& row : MainMenuRows()) {
            auto first = std::find_if(
                keys.begin(), keys.end(), [&](const std::string& key) { return key.find(row.key) != std::string::npos; });
            // Only rows that match by containing can be caught by a longer key. For a row key
            // "key_a" and the items "key_a_b", "key_a", the first match is index 0 and differs
            // from the row's key, so the error points at "/items/0". The insert comes last in the
            // condition, so a key is marked only when its error is really added, and rows sharing
            // a key report it once.
            if (row.match != KeyMatch::Containing || first == keys.end() || *first == row.key || !reported.insert(row.key).second)
                continue;
            errors.push_back({it->path().string(), "/items/" + std::to_string(first - keys.begin()),
                "\"" + *first + "\" stands before \"" + row.key + "\", so the menu's label for \"" + row.key
                    + "\" would show its text; move \"" + row.key + "\" above it"});
        }
    }
    return errors;
}
