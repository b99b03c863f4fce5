// All player-facing text: loads the two files of the chosen language, keeps
// the UI texts in a map by key and the parsed records for direct use, and
// remembers the language in the stored settings. One per run.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/LocalizationRecords.h"
#include "platform/Component.h"

inline constexpr const char* missingLocalizedText = "Localized text not found";

class LocalizationManager : public Component {
public:
    // The run's instance: the first one created claims it (Scenes::ClaimInstance).
    static LocalizationManager* Instance();

    std::map<std::string, std::string> localizedText;
    std::string missingTextString = missingLocalizedText;
    LocalizationUiData loadedUiData;
    LocalizationQuestionData loadedQuestionsData;
    bool gameStartedFirstTime = false;

    static constexpr const char* fallbackLanguage = "en";

    // Loads a language by its suffix ("en"). A suffix whose files are missing
    // or broken is a data error: it is logged with the file and the place,
    // and the game falls back to English rather than showing no text.
    void LoadLocalizedText(const std::string& fileName);
    std::string GetLocalizedValue(const std::string& key) const;
    void ChangeLanguage(const std::string& fileName);

    // The value of the first UI item, in file order, whose key equals the
    // given key, or contains the given text; none when no item matches.
    std::optional<std::string> FirstItemWithKey(const std::string& key) const;
    std::optional<std::string> FirstItemContainingKey(const std::string& text) const;

    // The language actually loaded (the fallback after a failure).
    const std::string& LoadedLanguage() const { return loadedLanguage_; }

    void Created() override;

private:
    // Loads both files; false (and logged) when either is missing or broken.
    bool TryLoad(const std::string& fileName);

    std::string loadedLanguage_;
};

// A language suffix names files inside the localization folder: letters,
// digits, '-' and '_' only.
bool IsLanguageSuffix(const std::string& suffix);
