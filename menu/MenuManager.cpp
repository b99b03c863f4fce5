/*
 * Drives the main menu: on creation it finds the shared game state and the audio manager, then
 * brings labels, icons, counters and marks in line with them, and afterwards each button handler
 * changes one thing and refreshes what shows it. The level, lives and hints live in
 * GlobalVariables, the audio switches in AudioManager and the texts in LocalizationManager; the
 * menu keeps no copies of these. All three, and most scene objects, may be absent, in which case
 * the step that needs them is skipped and the scene keeps its look. A language change must load
 * the new texts before anything is relabelled.
 */
#include "menu/MenuManager.h"

#include <cctype>
#include <string_view>

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/Popups.h"
#include "core/RewardFlight.h"
#include "menu/MainMenuLabels.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PanelGroup.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"
#include "platform/StoredSettings.h"
#include "platform/TextLabel.h"

namespace {
// Ends with a slash, because the table in CharacterButtonPath appends the button's object name
// directly.
constexpr const char* characterButtons = "Canvas/CharactersMenu/PopUp/ScrollArea/SelectCharactersContainer/CharactersContainer/";

// A language button's flag holds the holder of its marks: the second mark
// is the one that says "chosen".
SceneObject* IndicatorHolderOf(SceneObject& languageButton)
{
    // Either level may be missing, so callers must expect nullptr; the button itself is a
    // reference and has to exist.
    return languageButton.Child(0) ? languageButton.Child(0)->Child(0) : nullptr;
}

void SetText(TextLabel* label, const std::optional<std::string>& text)
{
    // A label whose key matches no item keeps the text the scene gave it.
    if (label && text)
        label->text = *text;
}
}

// Compares the whole name, case included, and gives nullptr for a name outside the table. The
// table is static, so the returned pointer stays valid after the call; a table local to each call
// would leave it dangling.
const char* CharacterButtonPath(const std::string& storedName)
{
    static const std::pair<const char*, std::string> table[] = {
        {"Zeke", std::string(characterButtons) + "CharacterButtonZeke"},
        {"Zoe", std::string(characterButtons) + "CharacterButtonZeke"},
        {"Ella", std::string(characterButtons) + "CharacterButtonElla"},
        {"Otto", std::string(characterButtons) + "CharacterButtonOtto"},
        {"Mei", std::string(characterButtons) + "CharacterButtonMei"},
        {"Pedro", std::string(characterButtons) + "CharacterButtonPedro"},
        {"Zora", std::string(characterButtons) + "CharacterButtonZora"},
        {"Pepe", std::string(characterButtons) + "CharacterButtonPepe"},
        {"Ali", std::string(characterButtons) + "CharacterButtonAli"},
    };
    for (auto& [name, path] : table)
        if (storedName == name)
            return path.c_str();
    return nullptr;
}

// The two lookups must come before the refreshing calls below them: those return early on a null
// manager, so the counters, icons and level buttons would silently keep the scene's values. The
// language mark needs neither, only the stored suffix, with "en" when nothing is stored.
void MenuManager::Created()
{
    // The scene loader has bound the labels, panels, buttons and lists by their paths.
    SetActiveLanguageButtonIndicator(Settings().GetString("language", "en"));
    globalVariables = Scenes::FindFirst<GlobalVariables>();
    audioManager = Scenes::FindFirst<AudioManager>();
    UpadateHintAndLifeTextValues();
    UpdateOptionsIcons();
    UpdateCurrentLevelText();
    SetCurrentCharacterOverlay();
    SetMainMenuText();
    if (levelSelectCharacter && globalVariables)
        levelSelectCharacter->picture = globalVariables->currentCharacterNormalCutted;
}

void MenuManager::Update()
{
    if (Input::BackKeyWentDown())
        OpenSmallPopUp(exitPopUp);
}

// Can be repeated after each language change, since it only overwrites label texts. A row without
// a label in this scene comes back with a null label, which SetText ignores.
void MenuManager::SetMainMenuText()
{
    LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts)
        return;
    for (const MainMenuLabel& each : MainMenuLabels(*this)) {
        const MainMenuRow& row = *each.row;
        SetText(
            each.label, row.match == KeyMatch::Equal ? texts->FirstItemWithKey(row.key) : texts->FirstItemContainingKey(row.key));
    }
}

// Large panels share one black overlay, which is simply on or off and not counted: closing one
// panel turns it off whatever else is open. The small popups leave the overlay alone.
void MenuManager::OpenPanelGroup(PanelGroup* panel)
{
    Popups::Open(panel);
    if (blackOverlay)
        blackOverlay->SetEnabled(true);
}

void MenuManager::ClosePanelGroup(PanelGroup* panel)
{
    Popups::Close(panel);
    if (blackOverlay)
        blackOverlay->SetEnabled(false);
}

void MenuManager::OpenSmallPopUp(PanelGroup* panel) { Popups::Open(panel); }

void MenuManager::CloseSmallPopUp(PanelGroup* panel) { Popups::Close(panel); }

void MenuManager::PopUpExitButtonYes() { Application::Quit(); }

void MenuManager::ButtonRateApp() { Application::OpenUrl(storeAppDetailsAddress + Application::Identifier()); }
void MenuManager::ButtonMoreApps() { Application::OpenUrl(links.moreAppsLink); }

// Grants one hint the first time a given key is seen; once the key is stored, later visits give
// nothing. When there is no game state the key is not stored either, so the hint can still be
// earned later. Both callers open the address first, so the page opens whether or not a hint is
// due.
void MenuManager::OneTimeSocialHint(const char* storedKey)
{
    if (Settings().HasKey(storedKey) || !globalVariables)
        return;
    globalVariables->hintAmount = GlobalVariables::Granted(globalVariables->hintAmount, 1);
    UpadateHintAndLifeTextValues();
    // The once-only flag and the hint it paid for go out in the same write,
    // so a crash can lose both but never the hint alone.
    Settings().SetInt(storedKey, 1);
    globalVariables->SaveData();
}

void MenuManager::ButtonFollowFacebook()
{
    Application::OpenUrl(links.facebookLink);
    OneTimeSocialHint("PlayerVisitedFacebookPage");
}

void MenuManager::ButtonFollowInstagram()
{
    Application::OpenUrl(links.twitterLink);
    OneTimeSocialHint("PlayerVisitedInstagramPage");
}

namespace {
// A mail field's text as a mailto: address must hold it: a raw space would
// end the address for some mail programs, so it and everything else outside
// the characters such a field may hold go percent-encoded.
std::string MailField(std::string_view text)
{
    static constexpr std::string_view kept = "-._~!$'()*,;:@";
    std::string encoded;
    // The unsigned type matters: std::isalnum is undefined for negative values, and a signed byte
    // above 127 would give a negative index into the digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || kept.find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            // High half first, then low half: a space is 0x20 and becomes "%20", a question mark
            // is 0x3F and becomes "%3F". Since '&' and '%' are not in the kept set either, a text
            // can't start another field or be read as an escape.
            static constexpr char digits[] = "0123456789ABCDEF";
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0xf];
        }
    }
    return encoded;
}

// Only subject and body are encoded; the recipient goes in as it stands and must already be fit
// for an address. "Problem Report" arrives as "subject=Problem%20Report".
std::string MailAddress(const std::string& to, std::string_view subject, std::string_view body)
{
    return "mailto:" + to + "?subject=" + MailField(subject) + "&body=" + MailField(body);
}
}

void MenuManager::ButtonReportProblem()
{
    Application::OpenUrl(MailAddress(links.emailLink, "Problem Report", "Please describe us your problem:"));
}

void MenuManager::ButtonSubmitYourTrick()
{
    Application::OpenUrl(
        MailAddress(links.emailLink, "Submit your trick", "Describe your trick in details (the solution too!), and sign it!"));
}

void MenuManager::ButtonPrivacyPolicy() { Application::OpenUrl(links.privacyPolicyLink); }

void MenuManager::PlayButtonClickSound()
{
    if (audioManager)
        audioManager->PlayClickSound();
}

// Switches the Image component, not its object, so the icon's object stays active and can be found
// by its path the next time.
void MenuManager::SetIconFromFlag(const char* path, bool on)
{
    SceneObject* icon = Scenes::Find(path);
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr)
        image->SetEnabled(on);
}

namespace {
constexpr const char* musicIcon = "Canvas/OptionsMenu/PopUp/MusicButton/Text/IconOn";
constexpr const char* soundIcon = "Canvas/OptionsMenu/PopUp/SoundButton/Text/IconOn";
constexpr const char* vibrationIcon = "Canvas/OptionsMenu/PopUp/VibrationButton/Text/IconOn";
}

// Shared by the three option buttons: the member pointers name the setter to call and the flag it
// is expected to change. The flag is read again after the call, so the icon shows what the manager
// now holds and not what was asked for.
void MenuManager::ToggleAudioSetting(void (AudioManager::*apply)(bool), bool AudioManager::*flag, const char* iconPath)
{
    if (!audioManager)
        return;
    (audioManager->*apply)(!(audioManager->*flag));
    SetIconFromFlag(iconPath, audioManager->*flag);
}

void MenuManager::ButtonMusic() { ToggleAudioSetting(&AudioManager::MusicOn, &AudioManager::isMusicOn, musicIcon); }
void MenuManager::ButtonSound() { ToggleAudioSetting(&AudioManager::SoundOn, &AudioManager::isSoundOn, soundIcon); }
void MenuManager::ButtonVibration()
{
    ToggleAudioSetting(&AudioManager::VibrationOn, &AudioManager::isVibrationOn, vibrationIcon);
}

void MenuManager::UpdateOptionsIcons()
{
    if (!audioManager)
        return;
    SetIconFromFlag(musicIcon, audioManager->isMusicOn);
    SetIconFromFlag(soundIcon, audioManager->isSoundOn);
    SetIconFromFlag(vibrationIcon, audioManager->isVibrationOn);
}

// Must run after every change of currentLevel, because the limits of the level selector are kept
// only by the buttons' interactable state. With levels unlocked up to 5, level 1 disables
// "previous", level 3 enables both and level 5 disables "next".
void MenuManager::UpdateCurrentLevelText()
{
    if (!globalVariables)
        return;
    const GlobalVariables& state = *globalVariables;
    if (currentLevelText)
        currentLevelText->text = std::to_string(state.currentLevel);
    if (levelSelectNextButton)
        levelSelectNextButton->interactable = state.currentLevel < state.UnlockedLevel();
    if (levelSelectPreviousButton)
        levelSelectPreviousButton->interactable = state.currentLevel > 1;
    if (newLevelsSoonHolder)
        newLevelsSoonHolder->SetActive(state.currentLevel == state.numerOfLevels);
}

// Only lifts the overlay, the third child, of the stored character's button; it darkens no other,
// so it suits a freshly loaded scene. Later choices go through HighlightSelectedCharacter, which
// darkens the rest first.
void MenuManager::SetCurrentCharacterOverlay()
{
    const char* path = CharacterButtonPath(Settings().GetString("Character", "Zeke"));
    SceneObject* button = path ? Scenes::Find(path) : nullptr;
    if (SceneObject* overlay = button ? button->Child(2) : nullptr)
        overlay->SetActive(false);
}

// Matches by object name, so each language button has to be named exactly like its file suffix,
// such as "en". The entries of the list are dereferenced unchecked and must not be null.
void MenuManager::SetActiveLanguageButtonIndicator(const std::string& fileSuffix)
{
    for (SceneObject* button : languageButtons) {
        SceneObject* holder = IndicatorHolderOf(*button);
        if (SceneObject* mark = holder ? holder->Child(1) : nullptr)
            mark->SetActive(button->Name() == fileSuffix);
    }
}

// Writes the hint counter only; no lives text is set here.
void MenuManager::UpadateHintAndLifeTextValues()
{
    if (hintAmountValueText && globalVariables)
        hintAmountValueText->text = std::to_string(globalVariables->hintAmount);
}

// Offers a video only while there is room for a life: with a maximum of 5, 4 lives open the video
// popup and 5 open the notice that lives are full.
void MenuManager::GetLifeButton()
{
    if (!globalVariables)
        return;
    if (globalVariables->livesAmount < globalVariables->maxLivesAmount)
        OpenSmallPopUp(watchVideoLifePopUp);
    else
        OpenSmallPopUp(lifeMaximumPopUp);
}

void MenuManager::ShowVideoError() { OpenSmallPopUp(FindVideoErrorPopup("Canvas/WatchVideoErrorPopUp")); }

// The flight is started from the popup before that popup is closed; keep this order. The callback
// is handed over so the flight can ask whether the video is still showing. A reward other than
// Hint is treated as a life.
void MenuManager::ShowVideoRewarded(VideoReward reward)
{
    UpadateHintAndLifeTextValues();
    if (globalVariables)
        RewardFlight::FlyFromPopup(reward == VideoReward::Hint ? hintRewardFlight : lifeRewardFlight,
            reward == VideoReward::Hint ? watchVideoHintPopUp : watchVideoLifePopUp,
            reward == VideoReward::Hint ? globalVariables->hintAmount : globalVariables->livesAmount, [] {
                AdsManager* ads = AdsManager::Instance();
                return ads && ads->IsVideoShowing();
            });
    CloseSmallPopUp(reward == VideoReward::Hint ? watchVideoHintPopUp : watchVideoLifePopUp);
}

void MenuManager::PopUpWatchVideoHintButtonYes() { AskForRewardedVideo(VideoReward::Hint); }
void MenuManager::PopUpWatchVideoLifeButtonYes() { AskForRewardedVideo(VideoReward::Life); }

// --- level select, characters, languages ---------------------------------

void MenuManager::ButtonNext()
{
    if (!globalVariables)
        return;
    globalVariables->currentLevel += 1;
    UpdateCurrentLevelText();
}

void MenuManager::ButtonPrevious()
{
    if (!globalVariables)
        return;
    globalVariables->currentLevel -= 1;
    UpdateCurrentLevelText();
}

// Scenes are named by number, so level 7 loads "Level7". No life is taken here; having none only
// blocks the start.
void MenuManager::ButtonPlayLevel()
{
    if (!globalVariables)
        return;
    if (globalVariables->livesAmount <= 0) {
        OpenSmallPopUp(lifeWarningPopUp);
        return;
    }
    Scenes::Load("Level" + std::to_string(globalVariables->currentLevel));
}

// SetCurrentCharacter isn't passed the name, so the setting is stored before the call, and the
// picture is read only after it. The overlays are left to HighlightSelectedCharacter.
void MenuManager::ButtonSetCharacter(const std::string& characterName)
{
    if (!globalVariables)
        return;
    Settings().SetString("Character", characterName);
    globalVariables->SetCurrentCharacter();
    if (levelSelectCharacter)
        levelSelectCharacter->picture = globalVariables->currentCharacterNormalCutted;
}

void MenuManager::HighlightSelectedCharacter(int index)
{
    for (SceneObject* overlay : characterBlackOverlays)
        if (overlay)
            overlay->SetActive(true);
    // An index outside the list is bad scene data: every overlay stays dark.
    if (index >= 0 && static_cast<std::size_t>(index) < characterBlackOverlays.size() && characterBlackOverlays[index])
        characterBlackOverlays[index]->SetActive(false);
}

// Hides or shows the holders as a whole; the marks inside keep their own state, so the chosen
// language is still marked when the holders return.
void MenuManager::SetLanguageIndicatorHolders(bool active)
{
    for (SceneObject* button : languageButtons)
        if (SceneObject* holder = IndicatorHolderOf(*button))
            holder->SetActive(active);
}

void MenuManager::ShowLanguageButtonIndicators() { SetLanguageIndicatorHolders(true); }
void MenuManager::HideLanguageButtonIndicators() { SetLanguageIndicatorHolders(false); }

// Keeps the menu it found in languageMenu, which ChangeLocalizationLanguage needs to close it
// after a first choice.
void MenuManager::ShowLanguageMenu()
{
    languageMenu = Scenes::Find("Canvas/LanguageMenu");
    Popups::Open(languageMenu ? languageMenu->GetComponent<PanelGroup>() : nullptr);
}

// Does nothing once a language has been chosen or the options' language screen has been opened, as
// both clear gameStartedFirstTime. On the first start the back button and the marks are hidden,
// leaving the language buttons as the way on.
void MenuManager::ShowLanguageSelectDialogFromPlay()
{
    LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts || !texts->gameStartedFirstTime)
        return;
    if (languagesBackButton)
        languagesBackButton->SetActive(false);
    HideLanguageButtonIndicators();
    ShowLanguageMenu();
}

void MenuManager::ShowLanguageSelectDialogFromOptions()
{
    ShowLanguagesAsOptions();
    ShowLanguageMenu();
}

void MenuManager::ShowLanguagesAsOptions()
{
    if (languagesBackButton)
        languagesBackButton->SetActive(true);
    ShowLanguageButtonIndicators();
    if (LocalizationManager* texts = LocalizationManager::Instance())
        texts->gameStartedFirstTime = false;
}

// Loading comes first, since both relabelling passes read the loaded texts. The menu's own rows
// run last, so they win over a LocalizedText that sets the same label.
void MenuManager::ChangeLocalizationLanguage(const std::string& fileSuffix)
{
    LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts)
        return;
    if (texts->gameStartedFirstTime) {
        // The first choice closes the menu; from then on it is the options' one.
        ShowLanguagesAsOptions();
        Popups::Close(languageMenu ? languageMenu->GetComponent<PanelGroup>() : nullptr);
    }
    texts->LoadLocalizedText(fileSuffix);
    for (LocalizedText* text : Scenes::FindAll<LocalizedText>())
        text->SetText();
    SetActiveLanguageButtonIndicator(fileSuffix);
    SetMainMenuText();
}
