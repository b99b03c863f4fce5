/*
 * Fills a table of component types with the level scene's components, tying text names to C++
 * members and methods so that scene data can create and wire them. A setting name leads to a
 * field, an operation name to a method, and a required path tells where a pointer is found when
 * the scene leaves it out. The values are bound before a component's Created runs, which is why
 * the level screen can write its labels there at once. Nothing here runs game logic.
 */
#include "level/LevelTypes.h"

#include "core/RewardFlight.h"
#include "level/DecoyReaction.h"
#include "level/LastLevelText.h"
#include "level/LevelMenu.h"
#include "level/LevelSound.h"
#include "level/WinBurstStyle.h"
#include "level/WrongMoveMark.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

// Adds to the caller's table and keeps nothing itself, so it has to run before a scene using these
// types is loaded. The compiler checks the member pointers but not the strings beside them:
// renaming a field in C++ breaks the build here, while changing a string breaks the scenes that
// use it. The name given to Requires has to repeat the one given to Setting just before it.
void RegisterLevelComponents(ComponentTypes& types)
{
    // The two reward flights have no required path because they may stay unset. A path starting
    // with "./" begins at the menu's own object, while the question's path names CanvasLevel,
    // outside it. The last three objects are required without a component type, since their fields
    // point to a SceneObject that is only switched on or off. Run state such as hintUnlocked and
    // both hint texts is left out: Created sets it anew. The finishing routines are reached
    // through LevelCompleted and LevelSkipped, which start them.
    types.Add<LevelMenu>("LevelMenu")
        .Setting("storeAppDetailsAddress", &LevelMenu::storeAppDetailsAddress)
        .Setting("hintRewardFlight", &LevelMenu::hintRewardFlight)
        .Setting("lifeRewardFlight", &LevelMenu::lifeRewardFlight)
        // Found where the level screen's own code looks, below its own object
        // but for the question, unless the scene sets them.
        .Setting("exitPopUp", &LevelMenu::exitPopUp)
        .Requires<PanelGroup>("exitPopUp", "./ExitPopUp")
        .Setting("watchVideoHintPopUp", &LevelMenu::watchVideoHintPopUp)
        .Requires<PanelGroup>("watchVideoHintPopUp", "./WatchVideoHintPopUp")
        .Setting("watchVideoLifePopUp", &LevelMenu::watchVideoLifePopUp)
        .Requires<PanelGroup>("watchVideoLifePopUp", "./WatchVideoLifePopUp")
        .Setting("noMoreLivesPopUp", &LevelMenu::noMoreLivesPopUp)
        .Requires<PanelGroup>("noMoreLivesPopUp", "./NoMoreLivesPopUp")
        .Setting("levelComplete", &LevelMenu::levelComplete)
        .Requires<PanelGroup>("levelComplete", "./LevelComplete")
        .Setting("levelSkipped", &LevelMenu::levelSkipped)
        .Requires<PanelGroup>("levelSkipped", "./LevelSkipped")
        .Setting("hintPanel", &LevelMenu::hintPanel)
        .Requires<PanelGroup>("hintPanel", "./HintPanel")
        .Setting("skipQuestionPopUp", &LevelMenu::skipQuestionPopUp)
        .Requires<PanelGroup>("skipQuestionPopUp", "./SkipQuestionPopUp")
        .Setting("rateUsPopUp", &LevelMenu::rateUsPopUp)
        .Requires<PanelGroup>("rateUsPopUp", "./RateUsPopUp")
        .Setting("levelNumberText", &LevelMenu::levelNumberText)
        .Requires<TextLabel>("levelNumberText", "./HeaderMenu/LevemNumberHolder/Number")
        .Setting("questionText", &LevelMenu::questionText)
        .Requires<TextLabel>("questionText", "CanvasLevel/QuestionText")
        .Setting("hintText", &LevelMenu::hintText)
        .Requires<TextLabel>("hintText", "./HintPanel/PopUp/Title")
        .Setting("hintNumberText", &LevelMenu::hintNumberText)
        .Requires<TextLabel>("hintNumberText", "./HintPanel/PopUp/HintNumber/Text")
        .Setting("punchLineText", &LevelMenu::punchLineText)
        .Requires<TextLabel>("punchLineText", "./LevelComplete/PopUp/Title")
        .Setting("skippedPunchLineText", &LevelMenu::skippedPunchLineText)
        .Requires<TextLabel>("skippedPunchLineText", "./LevelSkipped/PopUp/Title")
        .Setting("nextHintButton", &LevelMenu::nextHintButton)
        .Requires<Button>("nextHintButton", "./HintPanel/PopUp/NextHintButton")
        .Setting("previousHintButton", &LevelMenu::previousHintButton)
        .Requires<Button>("previousHintButton", "./HintPanel/PopUp/PreviousHintButton")
        .Setting("hintHolderAnimation", &LevelMenu::hintHolderAnimation)
        .Requires<Animator>("hintHolderAnimation", "./HeaderMenu/HintHolder")
        .Setting("hintIcon", &LevelMenu::hintIcon)
        .Requires<Image>("hintIcon", "./HeaderMenu/HintHolder/Icon")
        .Setting("lifeIcon", &LevelMenu::lifeIcon)
        .Requires<Image>("lifeIcon", "./HeaderMenu/LifeHolder/IconColored")
        .Setting("hintAmountText", &LevelMenu::hintAmountText)
        .Requires<TextLabel>("hintAmountText", "./HeaderMenu/HintHolder/Text")
        .Setting("lifeAmountText", &LevelMenu::lifeAmountText)
        .Requires<TextLabel>("lifeAmountText", "./HeaderMenu/LifeHolder/Text")
        .Setting("skipButtonText", &LevelMenu::skipButtonText)
        .Requires<TextLabel>("skipButtonText", "./HeaderMenu/SkipButton/Text")
        .Setting("winPanelAnimation", &LevelMenu::winPanelAnimation)
        .Requires<Animator>("winPanelAnimation", "./WinPanel/AnimationHolder")
        .Setting("hintCharacter", &LevelMenu::hintCharacter)
        .Requires<Image>("hintCharacter", "./HintPanel/Character")
        .Setting("levelCompleteCharacter", &LevelMenu::levelCompleteCharacter)
        .Requires<Image>("levelCompleteCharacter", "./LevelComplete/Character")
        .Setting("levelSkippedCharacter", &LevelMenu::levelSkippedCharacter)
        .Requires<Image>("levelSkippedCharacter", "./LevelSkipped/Character")
        .Setting("showMeAfterSkip", &LevelMenu::showMeAfterSkip)
        .Requires("showMeAfterSkip", "./LevelSkipped/PopUp/ShowMeButton")
        .Setting("showMeInHints", &LevelMenu::showMeInHints)
        .Requires("showMeInHints", "./HintPanel/PopUp/ShowMeButton")
        .Setting("secondHintClue", &LevelMenu::secondHintClue)
        .Requires("secondHintClue", "./HintPanel/PopUp/SecondHintClue")
        .Operation("LevelCompleted", &LevelMenu::LevelCompleted)
        .Operation("WrongMove", &LevelMenu::WrongMove)
        .Operation("LevelSkipped", &LevelMenu::LevelSkipped)
        .Operation("ButtonNext", &LevelMenu::ButtonNext)
        .Operation("ButtonHome", &LevelMenu::ButtonHome)
        .Operation("ButtonExitYes", &LevelMenu::ButtonExitYes)
        .Operation("OpenRateAppPage", &LevelMenu::OpenRateAppPage)
        .Operation("PlayButtonClickSound", &LevelMenu::PlayButtonClickSound)
        .Operation("OpenPanelGroup", &LevelMenu::OpenPanelGroup)
        .Operation("ClosePanelGroup", &LevelMenu::ClosePanelGroup)
        .Operation("UpadateHintAndLifeTextValues", &LevelMenu::UpadateHintAndLifeTextValues)
        .Operation("ShowHintButton", &LevelMenu::ShowHintButton)
        .Operation("NextHintButton", &LevelMenu::NextHintButton)
        .Operation("PreviousHintButton", &LevelMenu::PreviousHintButton)
        .Operation("SkipButtonYes", &LevelMenu::SkipButtonYes)
        .Operation("PopUpWatchVideoHintButtonYes", &LevelMenu::PopUpWatchVideoHintButtonYes)
        .Operation("PopUpWatchVideoLifeButtonYes", &LevelMenu::PopUpWatchVideoLifeButtonYes)
        .Operation("ShowMe", &LevelMenu::ShowMe);
    // No path is required, as React copes without either pointer: an unset animator falls back to
    // the one on the decoy's own object, and an unset reveal shows nothing. An empty state plays
    // no animation, and a scene that leaves it out gets "Wince".
    types.Add<DecoyReaction>("DecoyReaction")
        .Setting("animator", &DecoyReaction::animator)
        .Setting("state", &DecoyReaction::state)
        .Setting("reveal", &DecoyReaction::reveal)
        .Operation("React", &DecoyReaction::React);
    // Takes a setting only; with no operation registered, scene data cannot call the mark by name.
    types.Add<WrongMoveMark>("WrongMoveMark").Setting("watches", &WrongMoveMark::watches);
    // The key is read once, in Created, so it needs no operation. Left empty, the text beside it
    // stays as it was. With 100 levels, level 99 keeps the usual text and level 100 gets this key.
    types.Add<LastLevelText>("LastLevelText").Setting("lastLevelKey", &LastLevelText::lastLevelKey);
    // Play is an operation so that a scene event can start the sound; playWhenEnabled, off by
    // default, starts it whenever the object is switched on. Both ways need an AudioPlayer on the
    // same object, otherwise an error is logged and nothing sounds.
    types.Add<LevelSound>("LevelSound")
        .Setting("playWhenEnabled", &LevelSound::playWhenEnabled)
        .Operation("Play", &LevelSound::Play);
    // Settings only, like the wrong-move mark.
    types.Add<WinBurstStyle>("WinBurstStyle")
        .Setting("rays", &WinBurstStyle::rays)
        .Setting("keptInside", &WinBurstStyle::keptInside);
}
