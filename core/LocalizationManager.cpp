/*
 * Loads a language as a pair of files and takes both in together or neither. Created claims the
 * single instance and loads the stored language; ChangeLanguage later goes the same way through
 * LoadLocalizedText and then refreshes the labels. Lookups by exact key use the map, while the
 * FirstItem searches walk the loaded records in file order.
 */
#include "core/LocalizationManager.h"

#include "core/LocalizedText.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"
#include "platform/StoredSettings.h"

LocalizationManager* LocalizationManager::Instance() { return Scenes::Instance<LocalizationManager>(); }

// The suffix becomes part of a resource name, so dots and slashes are refused, as are an empty
// suffix and one over 16 characters: "pt-BR" passes, "../en" does not.
bool IsLanguageSuffix(const std::string& suffix)
{
    if (suffix.empty() || suffix.size() > 16)
        return false;
    for (char c : suffix)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

namespace {
template<typename T>
Result<T> LoadRecord(const std::string& resourceName)
{
    auto text = Resources::LoadText(resourceName);
    if (!text)
        return text.Error();
    return ReadRecord<T>(text.Value(), Resources::TextFile(resourceName));
}
}

bool LocalizationManager::TryLoad(const std::string& fileName)
{
    if (!IsLanguageSuffix(fileName)) {
        Log::Error("Language \"" + fileName + "\" is not a language suffix; its files are not looked for");
        return false;
    }
    // Both files are read before either is judged, so one attempt logs the errors of both.
    auto ui = LoadRecord<LocalizationUiData>(UiResourceName(fileName));
    auto questions = LoadRecord<LocalizationQuestionData>(QuestionsResourceName(fileName));
    if (!ui)
        Log::Error(ui.Error());
    if (!questions)
        Log::Error(questions.Error());
    if (!ui || !questions)
        return false;
    // Reached only with both records good, so a failed attempt leaves the previous ones untouched.
    loadedUiData = std::move(ui.Value());
    loadedQuestionsData = std::move(questions.Value());
    return true;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName)
{
    // Without this, emplace below would keep the old language's text for every key the two share.
    localizedText.clear();
    std::string loaded = fileName;
    if (!TryLoad(fileName)) {
        loaded = fallbackLanguage;
        // When the fallback itself was asked for and failed, it is not tried a second time.
        if (fileName == fallbackLanguage || !TryLoad(fallbackLanguage)) {
            // Nothing to show: every lookup gives the missing-text string.
            loadedUiData = {};
            loadedQuestionsData = {};
            loadedLanguage_.clear();
            return;
        }
        Log::Error("Showing \"" + loaded + "\" instead of \"" + fileName + "\"");
    }
    for (auto& item : loadedUiData.items)
        localizedText.emplace(item.key, item.value);  // a repeated key keeps its first text
    loadedLanguage_ = loaded;
    // A language that failed is not stored over the player's choice, unless
    // nothing was stored yet; the next run tries the choice again.
    if (loaded == fileName || !Settings().HasKey("language"))
        Settings().SetString("language", loaded);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const
{
    auto found = localizedText.find(key);
    return found == localizedText.end() ? missingTextString : found->second;
}

void LocalizationManager::ChangeLanguage(const std::string& fileName)
{
    LoadLocalizedText(fileName);
    // Labels already filled do not follow the map, so each one found looks its key up again.
    for (LocalizedText* text : Scenes::FindAll<LocalizedText>())
        text->SetText();
}

std::optional<std::string> LocalizationManager::FirstItemWithKey(const std::string& key) const
{
    for (auto& item : loadedUiData.items)
        if (item.key == key)
            return item.value;
    return std::nullopt;
}

std::optional<std::string> LocalizationManager::FirstItemContainingKey(const std::string& text) const
{
    for (auto& item : loadedUiData.items)
        if (item.key.find(text) != std::string::npos)
            return item.value;
    return std::nullopt;
}

void LocalizationManager::Created()
{
    if (&Scenes::ClaimInstance(*this) != this) {
        // The first one keeps its language; this copy goes.
        Object().Destroy();
        return;
    }
    Object().MarkPersistent();
    // Asked before LoadLocalizedText, which may store a language and so make the key present.
    if (!Settings().HasKey("language"))
        gameStartedFirstTime = true;
    LoadLocalizedText(Settings().GetString("language", fallbackLanguage));
}
