// Labels against their texts in every language.
#include "app/check/TextFitCheck.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/LocalizedText.h"
#include "engine/FileRead.h"
#include "level/LastLevelText.h"
#include "level/LevelMenu.h"
#include "menu/MainMenuLabels.h"
#include "menu/MenuManager.h"
#include "platform/InputField.h"
#include "platform/ObjectPath.h"
#include "platform/TextLabel.h"

namespace fs = std::filesystem;

namespace {
// How a source finds its text: the first UI item with exactly this key, the first whose key
// contains it, or a field of the level's question record.
enum class Lookup { KeyEquals, KeyContaining, Question };

struct Source {
    Lookup lookup;
    std::string key;  // a UI key, or the field of the level's question record
    // The ordering lets a std::set hold sources, so one key reaching a label by two routes, say
    // its LocalizedText and LevelMenu, is checked once.
    friend auto operator<=>(const Source&, const Source&) = default;
};

std::string ChildList(const std::vector<std::size_t>& children)
{
    std::string list;
    for (std::size_t index : children)
        list += (list.empty() ? "" : ", ") + std::to_string(index);
    return list;
}

// Visits an object before its children, depth first. A return inside the visitor ends only that
// object's visit; its children are still walked.
template<typename Visit>
void WalkAll(SceneObject& object, const Visit& visit)
{
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        WalkAll(*object.Child(i), visit);
}

// The level a scene named "Level<N>" plays, or 0.
int LevelNumber(const std::string& sceneName)
{
    constexpr std::string_view prefix = "Level";
    if (!sceneName.starts_with(prefix))
        return 0;
    int level = 0;
    auto digits = std::string_view(sceneName).substr(prefix.size());
    // The number must run to the end of the name: "Level12" gives 12, while "Level" and "Level12b"
    // give 0.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return error == std::errc{} && end == digits.data() + digits.size() ? level : 0;
}

// Maps the field names that Check puts in its Question sources to members. A name not listed here
// gives null, and Check skips a null question text silently, so a new field needs a line here too.
const std::string* QuestionField(const LanguageTexts::Question& record, const std::string& field)
{
    if (field == "question")
        return &record.question;
    if (field == "hint_1")
        return &record.hint_1;
    if (field == "hint_2")
        return &record.hint_2;
    if (field == "punch_line")
        return &record.punch_line;
    return nullptr;
}

std::optional<nlohmann::json> ReadJson(const fs::path& file)
{
    std::string text;
    // The file's own check reports one that cannot be read.
    if (FileRead::Whole(file, FileRead::dataLimit, text))
        return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;  // the file's own check reports it
    return parsed;
}

// A missing or non-string member reads as empty, and the measuring step in Check skips empty
// texts.
std::string Text(const nlohmann::json& record, const char* member)
{
    auto found = record.find(member);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Number(float value)
{
    // Stream formatting drops trailing zeros, so a box reads "320 x 12.5", where std::to_string
    // would print six decimals.
    std::ostringstream text;
    text << value;
    return text.str();
}
}

// File order decides between duplicate keys. The pointer leads into items and is good only while
// that list is unchanged.
const std::string* LanguageTexts::FirstWithKey(const std::string& key) const
{
    for (auto& [itemKey, value] : items)
        if (itemKey == key)
            return &value;
    return nullptr;
}

// The search key may sit anywhere in an item's key, so with "play" an earlier "key_play_again"
// wins over a later "key_play".
const std::string* LanguageTexts::FirstContainingKey(const std::string& key) const
{
    for (auto& [itemKey, value] : items)
        if (itemKey.find(key) != std::string::npos)
            return &value;
    return nullptr;
}

TextFitCheck::TextFitCheck(const fs::path& font)
    : metrics_(font)
{
}

// Reads the texts of an assets folder once and keeps them under its path. The reference points
// into the map, where later insertions do not move it, but ForgetTexts() ends its life.
const std::vector<LanguageTexts>& TextFitCheck::Languages(const fs::path& assets)
{
    if (auto found = languages_.find(assets); found != languages_.end())
        return found->second;
    std::vector<LanguageTexts> languages;
    std::error_code error;
    std::vector<fs::path> files;
    // A folder that cannot be opened sets the error code and gives an empty range, so the list of
    // languages stays empty.
    for (auto& entry : fs::directory_iterator(assets / "Localization" / "Ui", error))
        if (entry.path().extension() == ".json" && entry.path().stem().string().starts_with("language_"))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting gives errors the same order on each run.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        LanguageTexts texts;
        // "language_de.json" has the stem "language_de", which leaves "de".
        texts.language = file.stem().string().substr(std::string_view("language_").size());
        // A file without an "items" array still counts as a language with no items, so each UI key
        // a label needs is then reported as missing from it.
        if (auto ui = ReadJson(file); ui && ui->contains("items") && (*ui)["items"].is_array())
            for (auto& item : (*ui)["items"])
                if (item.is_object())
                    texts.items.emplace_back(Text(item, "key"), Text(item, "value"));
        // The questions of a language sit under the same file name in the Questions folder. Their
        // order matters, because Check finds a level's record by position.
        if (auto questions = ReadJson(assets / "Localization" / "Questions" / file.filename());
            questions && questions->contains("questions") && (*questions)["questions"].is_array())
            for (auto& record : (*questions)["questions"])
                if (record.is_object())
                    texts.questions.push_back(
                        {Text(record, "question"), Text(record, "hint_1"), Text(record, "hint_2"), Text(record, "punch_line")});
        languages.push_back(std::move(texts));
    }
    return languages_.emplace(assets, std::move(languages)).first->second;
}

// Works in two walks. The first collects which texts can reach which label, the second measures
// them. They cannot be merged, because a menu component may fill a label that the walk passes
// before reaching the menu.
DataErrors TextFitCheck::Check(const fs::path& assets, const std::string& file, const std::string& sceneName,
    const std::vector<std::unique_ptr<SceneObject>>& roots)
{
    DataErrors errors;
    // Keyed by the label's object, since one object may collect several sources.
    std::map<const SceneObject*, std::set<Source>> sources;
    // A null label is ignored, so optional labels need no test at each call.
    auto fill = [&](const TextLabel* label, Source source) {
        if (label)
            sources[&label->Object()].insert(std::move(source));
    };
    for (auto& root : roots)
        WalkAll(*root, [&](SceneObject& object) {
            if (auto* localized = object.GetComponent<LocalizedText>())
                sources[&object].insert({Lookup::KeyEquals, localized->key});
            // The text the label shows on the last level must fit as well.
            if (auto* last = object.GetComponent<LastLevelText>())
                sources[&object].insert({Lookup::KeyEquals, last->lastLevelKey});
            // The label gets a source for each text it may show: hintText must have room for both
            // hints, and the punch line is measured in both labels that show it.
            if (auto* level = object.GetComponent<LevelMenu>()) {
                fill(level->skipButtonText, {Lookup::KeyEquals, "key_skip"});
                fill(level->hintText, {Lookup::Question, "hint_1"});
                fill(level->hintText, {Lookup::Question, "hint_2"});
                fill(level->punchLineText, {Lookup::Question, "punch_line"});
                fill(level->skippedPunchLineText, {Lookup::Question, "punch_line"});
                fill(level->questionText, {Lookup::Question, "question"});
            }
            if (auto* menu = object.GetComponent<MenuManager>())
                for (const MainMenuLabel& each : MainMenuLabels(*menu)) {
                    const MainMenuRow& row = *each.row;
                    fill(each.label, {row.match == KeyMatch::Equal ? Lookup::KeyEquals : Lookup::KeyContaining, row.key});
                    // A row whose object is missing is the scene loader's to report.
                    if (each.from && !each.label)
                        errors.push_back({file, "",
                            "MenuManager's label for \"" + std::string(row.key) + "\" is missing below \""
                                + ObjectPath(*each.from) + "\" (children " + ChildList(row.children) + ")"});
                }
        });

    int level = LevelNumber(sceneName);
    const auto& languages = Languages(assets);
    // The missing font is reported once per Check, not once for each text.
    bool reportedFont = false;
    auto measure = [&](const SceneObject& object, const TextLabel& label, const std::string& text, const std::string& what) {
        if (text.empty())
            return;
        if (!metrics_.HasFont()) {
            if (!reportedFont)
                errors.push_back(
                    {metrics_.Fonts().regular.string(), "", "the game's font is missing, so no text could be measured"});
            reportedFont = true;
            return;
        }
        Vector2 box = object.Size();
        // The key must hold every input of FitText that can vary between labels. Leave one out,
        // and two labels that differ only in it would share the first one's layout.
        FitKey key{text, box.x, box.y, label.fontSize, label.minFontSize, label.bold};
        auto known = fitted_.find(key);
        if (known == fitted_.end())
            known = fitted_.emplace(key, FitText({text, box, label.fontSize, label.minFontSize, label.bold}, metrics_)).first;
        const TextLayout& layout = known->second;
        if (layout.fits)
            return;
        // A broken word is named first, as it points to the width; otherwise the line count shows
        // that the height ran out.
        std::string why = layout.brokeWord ? "a word is wider than the box"
                                           : std::to_string(layout.lines.size()) + " lines are taller than the box";
        errors.push_back({file, "",
            "in scene \"" + sceneName + "\", label \"" + ObjectPath(object) + "\": " + what + " (\"" + text + "\") does not fit "
                + Number(box.x) + " x " + Number(box.y) + " even at " + std::to_string(layout.pixelSize) + " px: " + why
                + (label.minFontSize > 0 ? "" : " (it has no minFontSize to shrink to)")});
    };

    for (auto& root : roots)
        WalkAll(*root, [&](SceneObject& object) {
            auto* label = object.GetComponent<TextLabel>();
            // A field shows what is typed; its label only lends the look.
            if (!label || object.GetComponent<InputField>())
                return;
            auto found = sources.find(&object);
            // A label without sources is measured once with its scene text. One with sources never
            // has its scene text measured, only the texts that replace it.
            if (found == sources.end()) {
                measure(object, *label, label->text, "its scene text");
                return;
            }
            // Every source is tried in every language, so a label with two hints and three
            // languages is measured up to six times.
            for (auto& language : languages)
                for (auto& source : found->second) {
                    std::string what = "\"" + source.key + "\" in \"" + language.language + "\"";
                    const std::string* text = nullptr;
                    switch (source.lookup) {
                    case Lookup::KeyEquals:
                        text = language.FirstWithKey(source.key);
                        break;
                    case Lookup::KeyContaining:
                        text = language.FirstContainingKey(source.key);
                        break;
                    case Lookup::Question:
                        // Records count from 0 and levels from 1, so level 3 reads record 2. A
                        // scene that is no level has number 0 and leaves text null.
                        if (level >= 1 && static_cast<std::size_t>(level) <= language.questions.size())
                            text = QuestionField(language.questions[static_cast<std::size_t>(level - 1)], source.key);
                        // Names the place in the questions file: for level 3's first hint,
                        // "questions/2/hint_1".
                        what = "\"questions/" + std::to_string(level - 1) + "/" + source.key + "\" in \"" + language.language
                            + "\"";
                        break;
                    }
                    if (text)
                        measure(object, *label, *text, what);
                    else if (source.lookup != Lookup::Question)  // missing records are the question files' check
                        errors.push_back({file, "",
                            "in scene \"" + sceneName + "\", label \"" + ObjectPath(object) + "\": no item with the key \""
                                + source.key + "\" in \"" + language.language
                                + "\", so it would read \"Localized text not found\""});
                }
        });
    return errors;
}
