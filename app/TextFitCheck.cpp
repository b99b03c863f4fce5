// Labels against their texts in every language.
#include "app/TextFitCheck.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/LocalizedText.h"
#include "level/LastLevelText.h"
#include "level/LevelMenu.h"
#include "menu/MenuManager.h"
#include "platform/InputField.h"
#include "platform/ObjectPath.h"
#include "platform/TextLabel.h"

namespace fs = std::filesystem;

namespace {
// How a label's text is found in a language: the first UI item whose key is exactly this one, the
// first whose key contains it, or a field of the level's question record.
enum class Lookup { KeyEquals, KeyContaining, Question };

// One text a label may show. The ordering is there for std::set: when two routes lead to the same
// key on one label, that text is measured once per language instead of twice.
struct Source {
    Lookup lookup;
    std::string key;  // a UI key, or the field of the level's question record
    friend auto operator<=>(const Source&, const Source&) = default;
};

// A label filled by code: where it is, below the object that owns the path, and what fills it.
struct Route {
    // Callers resolve it, from the scene root or from the LevelMenu's own object. It is empty
    // where the caller already holds the object to start from.
    const char* path;
    std::vector<int> children;  // then down by child index, as the code does
    Lookup lookup;
    const char* key;
};

// LevelMenu: its header and popups, relative to its own object.
const Route levelMenuRoutes[] = {
    {"HeaderMenu/SkipButton/Text", {}, Lookup::KeyEquals, "key_skip"},
    {"HintPanel/PopUp/Title", {}, Lookup::Question, "hint_1"},
    {"HintPanel/PopUp/Title", {}, Lookup::Question, "hint_2"},
    {"LevelComplete/PopUp/Title", {}, Lookup::Question, "punch_line"},
};
// LevelMenu: the question, from the scene root.
const Route levelQuestionRoute{"CanvasLevel/QuestionText", {}, Lookup::Question, "question"};

// MenuManager's relabelling, from the scene root, in its order.
const Route menuRoutes[] = {
    {"Canvas/MainMenu/TimeRewardTimer/TimerText", {}, Lookup::KeyContaining, "key_click_to_claim_text"},
    {"Canvas/MainMenu/DailyRewardTimer/Title", {}, Lookup::KeyContaining, "key_daily_reward"},
    {"Canvas/MainMenu/PlayButton/Text", {}, Lookup::KeyContaining, "key_play"},
    {"Canvas/MainMenu/CharactersButton/Text", {}, Lookup::KeyContaining, "key_sidekick"},
    {"Canvas/MainMenu/OptionsButton/Text", {}, Lookup::KeyContaining, "key_options"},
    {"Canvas/MainMenu/MoreAppsButton/Text", {}, Lookup::KeyContaining, "key_moreapps"},
    {"Canvas/MainMenu/RateUsButton/Text", {}, Lookup::KeyContaining, "key_rateus"},
    {"Canvas/LevelSelectMenu/PopUp/PlayLevelButton/Text", {}, Lookup::KeyContaining, "key_play"},
    {"Canvas/OptionsMenu/PopUp/Title", {}, Lookup::KeyContaining, "key_options"},
    {"Canvas/OptionsMenu/PopUp/Language/Text", {}, Lookup::KeyContaining, "key_languages"},
    {"Canvas/OptionsMenu/PopUp/MusicButton/Text", {}, Lookup::KeyContaining, "key_music"},
    {"Canvas/OptionsMenu/PopUp/SoundButton/Text", {}, Lookup::KeyContaining, "key_sound"},
    {"Canvas/OptionsMenu/PopUp/VibrationButton/Text", {}, Lookup::KeyContaining, "key_vibration"},
    {"Canvas/OptionsMenu/PopUp/ReportAProblemButton/Text", {}, Lookup::KeyContaining, "key_report_problem"},
    {"Canvas/OptionsMenu/PopUp/SubmitTrickButton/Text", {}, Lookup::KeyContaining, "key_submit_trick"},
    {"Canvas/OptionsMenu/PopUp/PrivacyPolicyButton/Text", {}, Lookup::KeyContaining, "key_privacy_policy"},
    {"Canvas/LanguageMenu/PopUp/Title", {}, Lookup::KeyContaining, "key_languages"},
    {"Canvas/LifeMaximumPopUp/PopUp", {0}, Lookup::KeyContaining, "key_max_brain_text"},
    {"Canvas/LifeMaximumPopUp/PopUp", {1, 0}, Lookup::KeyContaining, "key_ok"},
    {"Canvas/LifeWarningPopUp/PopUp", {0}, Lookup::KeyContaining, "key_no_brain_text"},
    {"Canvas/LifeWarningPopUp/PopUp", {1, 0}, Lookup::KeyContaining, "key_ok"},
    {"Canvas/ExitPopUp/PopUp", {0}, Lookup::KeyContaining, "key_exit_text"},
    {"Canvas/ExitPopUp/PopUp", {1, 0}, Lookup::KeyContaining, "key_yes"},
    {"Canvas/ExitPopUp/PopUp", {2, 0}, Lookup::KeyContaining, "key_no"},
    {"Canvas/DailyRewardPopUp/PopUp", {0, 0, 0}, Lookup::KeyContaining, "key_daily_reward"},
    {"Canvas/DailyRewardPopUp/PopUp", {2, 0}, Lookup::KeyContaining, "key_claim"},
};
// Every day cell of the daily reward dialog (children 1 to 7 of its child 0) gets this on its child 0.
const Route menuDayRoute{"Canvas/DailyRewardPopUp/PopUp", {0}, Lookup::KeyContaining, "key_day"};

// Follows the indices one level at a time: {1, 0} goes to the second child, then to that one's
// first. A null object or an index out of range gives nullptr, so callers can pass on a failed
// lookup unchecked. With no indices the object itself comes back, null or not.
SceneObject* Below(SceneObject* object, const std::vector<int>& children)
{
    for (int index : children) {
        if (!object || index < 0 || static_cast<std::size_t>(index) >= object->ChildCount())
            return nullptr;
        object = object->Child(static_cast<std::size_t>(index));
    }
    return object;
}

// The first segment must be a root's name and the rest is looked up below that root:
// "Canvas/ExitPopUp/PopUp" looks for "ExitPopUp/PopUp" under "Canvas". Only the first root of that
// name is tried, even when the rest is not found under it.
SceneObject* FromRoots(const std::vector<std::unique_ptr<SceneObject>>& roots, std::string_view path)
{
    std::string_view first = path.substr(0, path.find('/'));
    // Without a slash, first is the whole path, and rest must stay empty because substr past the
    // end would throw.
    std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
    for (auto& root : roots)
        if (root->Name() == first)
            return rest.empty() ? root.get() : root->Find(rest);
    return nullptr;
}

// Visits an object before its children, whether they are active or not, so popups that start
// hidden are checked too.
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
    // The digits must run to the end of the name: "Level12" gives 12, while "Level", "LevelSelect"
    // and "Level3b" give 0. "Level-3" gives -3, so a caller must still test for at least 1.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return error == std::errc{} && end == digits.data() + digits.size() ? level : 0;
}

// Points into the record, so the result lasts only as long as the record does. A field name not
// listed here gives nullptr, which Check passes over without an error.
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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad JSON comes back as a discarded value and ends as
    // nullopt, just like a file that cannot be opened.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;  // the file's own check reports it
    return parsed;
}

// A missing member or one that is not a string reads as empty. The record then keeps its place in
// the list, which matters for questions because they are found by position.
std::string Text(const nlohmann::json& record, const char* member)
{
    auto found = record.find(member);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Streamed because std::to_string would write 300 as "300.000000" in the messages.
std::string Number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
}

// With a repeated key the first item wins, so a later duplicate is never measured.
const std::string* LanguageTexts::FirstWithKey(const std::string& key) const
{
    for (auto& [itemKey, value] : items)
        if (itemKey == key)
            return &value;
    return nullptr;
}

// The order of the items decides here: a search for "key_no" stops at "key_no_brain_text" if that
// item stands before "key_no". Moving items in a language file can therefore change which text is
// measured.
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

const std::vector<LanguageTexts>& TextFitCheck::Languages(const fs::path& assets)
{
    // Each assets folder is read once and kept, so checking many scenes costs one load. Changes
    // made to the files after that are not seen by this object.
    if (auto found = languages_.find(assets); found != languages_.end())
        return found->second;
    std::vector<LanguageTexts> languages;
    std::error_code error;
    std::vector<fs::path> files;
    // With the error code passed in, a missing folder gives no files instead of an exception. The
    // language list is then empty, and labels filled by code are not measured at all.
    for (auto& entry : fs::directory_iterator(assets / "Localization" / "Ui", error))
        if (entry.path().extension() == ".json" && entry.path().stem().string().starts_with("language_"))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the errors in the same order from run to run.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        LanguageTexts texts;
        texts.language = file.stem().string().substr(std::string_view("language_").size());
        // A language whose file cannot be read still joins the list, with no items, so each UI key
        // looked up in it is reported as not found.
        if (auto ui = ReadJson(file); ui && ui->contains("items") && (*ui)["items"].is_array())
            for (auto& item : (*ui)["items"])
                if (item.is_object())
                    texts.items.emplace_back(Text(item, "key"), Text(item, "value"));
        // The questions come from the file of the same name in the other folder. Without it the
        // list stays empty and the question texts of this language are passed over.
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

// Works in two walks over the scene. The first gathers, for each object, the texts that code may
// put on it; the second measures each label with those texts in every language, or with its own
// scene text when nothing was gathered. One walk would not do, because a LevelMenu or MenuManager
// can name labels that were visited before it.
DataErrors TextFitCheck::Check(const fs::path& assets, const std::string& file, const std::string& sceneName,
    const std::vector<std::unique_ptr<SceneObject>>& roots)
{
    DataErrors errors;
    std::map<const SceneObject*, std::set<Source>> sources;
    // Adds to what the object already has, so a label with several possible texts, such as both
    // hints, must hold each of them. An object that is not in the scene is passed over without an
    // error.
    auto route = [&](SceneObject* from, const Route& what) {
        if (SceneObject* at = Below(from, what.children))
            sources[at].insert({what.lookup, what.key});
    };
    for (auto& root : roots)
        WalkAll(*root, [&](SceneObject& object) {
            if (auto* localized = object.GetComponent<LocalizedText>())
                sources[&object].insert({Lookup::KeyEquals, localized->key});
            // The text the label shows on the last level must fit as well.
            if (auto* last = object.GetComponent<LastLevelText>())
                sources[&object].insert({Lookup::KeyEquals, last->lastLevelKey});
            if (object.GetComponent<LevelMenu>()) {
                for (auto& what : levelMenuRoutes)
                    route(object.Find(what.path), what);
                route(FromRoots(roots, levelQuestionRoute.path), levelQuestionRoute);
            }
            if (auto* menu = object.GetComponent<MenuManager>()) {
                for (auto& what : menuRoutes)
                    route(FromRoots(roots, what.path), what);
                // Child 0 is not a day cell, so counting starts at 1, and a dialog with fewer than
                // seven cells just ends the loop early. Each cell is already the starting object,
                // so only the step to its child 0 is left.
                if (SceneObject* days = Below(FromRoots(roots, menuDayRoute.path), menuDayRoute.children))
                    for (std::size_t day = 1; day <= 7 && day < days->ChildCount(); ++day)
                        route(days->Child(day), {"", {0}, menuDayRoute.lookup, menuDayRoute.key});
                // The holder is a reference that the menu itself carries, so no path is needed,
                // only the step to its first child.
                if (menu->newLevelsSoonHolder)
                    route(menu->newLevelsSoonHolder, {"", {0}, Lookup::KeyEquals, "key_new_levels_coming_soon"});
            }
        });

    // It is 0 for a scene that is not a level, which leaves the question sources without a text.
    int level = LevelNumber(sceneName);
    const auto& languages = Languages(assets);
    bool reportedFont = false;
    auto measure = [&](const SceneObject& object, const TextLabel& label, const std::string& text, const std::string& what) {
        if (text.empty())
            return;
        // Without a font no width is known, so nothing is laid out. The flag keeps this to one
        // error per call instead of one for each text.
        if (!metrics_.HasFont()) {
            if (!reportedFont)
                errors.push_back(
                    {metrics_.Fonts().regular.string(), "", "the game's font is missing, so no text could be measured"});
            reportedFont = true;
            return;
        }
        Vector2 box = object.Size();
        // Tries the sizes from the label's own down to its minimum. When none fits, the layout
        // describes the smallest size, and the message below quotes its size and line count.
        TextLayout layout = FitText({text, box, label.fontSize, label.minFontSize, label.bold}, metrics_);
        if (layout.fits)
            return;
        // A broken word is named first, even if the lines are too tall as well. With no word
        // broken, height is the only reason left for a failure.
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
            // No code is known to fill this label, so its scene text is measured once, whatever
            // the language.
            if (found == sources.end()) {
                measure(object, *label, label->text, "its scene text");
                return;
            }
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
                        // Levels count from 1 and records from 0: level 12 reads questions[11],
                        // and the message names it "questions/11/question". A level beyond the
                        // last record leaves the text null.
                        if (level >= 1 && static_cast<std::size_t>(level) <= language.questions.size())
                            text = QuestionField(language.questions[static_cast<std::size_t>(level - 1)], source.key);
                        what = "\"questions/" + std::to_string(level - 1) + "/" + source.key + "\" in \"" + language.language
                            + "\"";
                        break;
                    }
                    // A key that is found with an empty value counts as present: measure returns
                    // at once and nothing is reported.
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
