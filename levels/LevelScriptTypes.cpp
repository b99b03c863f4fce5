/*
 * Ties the level scripts' fields, events and methods to the names scene data knows them by, one
 * chain of calls per script class. In a chain, Setting takes a field, Event a SceneEvent,
 * Operation a method, and Requires names a setting added earlier in the same chain, with a
 * component type where one is demanded. RegisterLevelScriptComponents is the way in from outside;
 * the helpers, grouped by kind of script, are private to this source. Nothing here runs a level:
 * the names are plain strings beside member pointers, so the compiler checks the pointer but not
 * the spelling, and renaming a member leaves its string behind.
 */
#include "levels/LevelScriptTypes.h"

#include "animation/Delayer.h"
#include "animation/Mover.h"
#include "animation/RotateAnimation.h"
#include "detection/BidirectionalDragDetection.h"
#include "levels/CountingScripts.h"
#include "levels/Level102.h"
#include "levels/Level13.h"
#include "levels/Level141.h"
#include "levels/Level150.h"
#include "levels/Level160.h"
#include "levels/Level161.h"
#include "levels/Level179.h"
#include "levels/Level193.h"
#include "levels/Level180.h"
#include "levels/Level209.h"
#include "levels/Level214.h"
#include "levels/Level241.h"
#include "levels/Level430.h"
#include "levels/Level59.h"
#include "levels/Level81.h"
#include "levels/Level97.h"
#include "levels/Level93.h"
#include "levels/TriggerScripts.h"
#include "levels/TwoConditionScripts.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"

using namespace AnswerDetection::CustomLevels;

namespace {
// Level193 is the one script here with a setting. The other six register just an event and an
// operation, so this registration gives scene data no field through which to change how many steps
// they wait for.
void RegisterCountingScripts(ComponentTypes& types)
{
    types.Add<Level217>("Level217")
        .Event("threeBagsDropped", &Level217::threeBagsDropped)
        .Operation("NewBagDropped", &Level217::NewBagDropped);
    types.Add<Level233>("Level233")
        .Event("allItemsPlaced", &Level233::allItemsPlaced)
        .Operation("NewItemPlaced", &Level233::NewItemPlaced);
    types.Add<Level243>("Level243")
        .Event("allMonstersDisappeared", &Level243::allMonstersDisappeared)
        .Operation("NewMonsterDisappeared", &Level243::NewMonsterDisappeared);
    types.Add<Level260>("Level260")
        .Event("allPuzzlesPlaced", &Level260::allPuzzlesPlaced)
        .Operation("NewPuzzlePlaced", &Level260::NewPuzzlePlaced);
    // The event and operation names are the same as Level233's. The member pointers decide which
    // class is meant, so a chain copied from one to the other needs its pointers changed as well
    // as its type name.
    types.Add<Level263>("Level263")
        .Event("allItemsPlaced", &Level263::allItemsPlaced)
        .Operation("NewItemPlaced", &Level263::NewItemPlaced);
    types.Add<Level276>("Level276")
        .Event("monkeyEatAllBananas", &Level276::monkeyEatAllBananas)
        .Operation("MonkeyEatBanana", &Level276::MonkeyEatBanana);
    types.Add<Level193>("Level193")
        .Setting("lightBulb", &Level193::lightBulb)
        .Requires<Animation::Mover>("lightBulb")
        .Event("userSwappedFourTimes", &Level193::userSwappedFourTimes)
        .Operation("UserMadeNewSwap", &Level193::UserMadeNewSwap);
}

// Scripts that bring several actions together. Where a progress flag is registered as a setting,
// scene data can start the level with that part already done; a flag kept private, as in Level252,
// starts from its default in the class.
void RegisterCombiningScripts(ComponentTypes& types)
{
    // The setting says Taped and the operation Tapped, each following its own member, so neither
    // spelling can stand in for the other. If a scene sets previousBalloonTaped to true, the first
    // call of SetPreviousBalloonEnlarged raises allActionsCompleted at once.
    types.Add<Level123>("Level123")
        .Setting("previousBalloonTaped", &Level123::previousBalloonTaped)
        .Setting("balloonEnlarged", &Level123::balloonEnlarged)
        .Event("allActionsCompleted", &Level123::allActionsCompleted)
        .Operation("SetPreviousBalloonTapped", &Level123::SetPreviousBalloonTapped)
        .Operation("SetPreviousBalloonEnlarged", &Level123::SetPreviousBalloonEnlarged);
    types.Add<Level130>("Level130")
        .Setting("candleIsLit", &Level130::candleIsLit)
        .Setting("flowerPetalsAreSet", &Level130::flowerPetalsAreSet)
        .Event("tableIsReady", &Level130::tableIsReady)
        .Operation("SetCandleIsLit", &Level130::SetCandleIsLit)
        .Operation("SetFlowerPetals", &Level130::SetFlowerPetals);
    // Both flags are private and start false. Light on, then mirror turned raises the event; light
    // off raises nothing; light on again raises it a second time, because the mirror flag is never
    // cleared.
    types.Add<Level252>("Level252")
        .Event("mirrorRotatedAndLightTurnedOn", &Level252::mirrorRotatedAndLightTurnedOn)
        .Operation("ToggleLight", &Level252::ToggleLight)
        .Operation("MirrorRotated", &Level252::MirrorRotated);
    // Registers operations alone: unlike the other scripts in this group, it offers the scene no
    // event to listen to.
    types.Add<Level13>("Level13")
        .Operation("OrangeOneSet", &Level13::OrangeOneSet)
        .Operation("OrangeTwoSet", &Level13::OrangeTwoSet)
        .Operation("OrangeThreeSet", &Level13::OrangeThreeSet)
        .Operation("CheckIsCompleted", &Level13::CheckIsCompleted);
    types.Add<Level214>("Level214")
        .Setting("firstImageDropArea", &Level214::firstImageDropArea)
        .Setting("secondImageTopHalfDropArea", &Level214::secondImageTopHalfDropArea)
        .Setting("secondImageBottomHalfDropArea", &Level214::secondImageBottomHalfDropArea)
        .Setting("thirdImageDropArea", &Level214::thirdImageDropArea)
        .Event("allImagesPlaced", &Level214::allImagesPlaced)
        .Operation("NewImagePartPlaced", &Level214::NewImagePartPlaced);
    using HandWrite = void (Level241::*)(bool);
    // The casts pin each pointer to the form that takes one bool and returns nothing. Taking the
    // address of an overloaded name without a target type would be ambiguous, so keep them when
    // adding further hand operations.
    types.Add<Level241>("Level241")
        .Event("handsTouched", &Level241::handsTouched)
        .Event("handReleased", &Level241::handReleased)
        .Operation("ClickedOnBoyHand", static_cast<HandWrite>(&Level241::ClickedOnBoyHand))
        .Operation("ClickedOnGirlHand", static_cast<HandWrite>(&Level241::ClickedOnGirlHand));
    types.Add<Level209>("Level209")
        .Setting("flutePlayedFirstTime", &Level209::flutePlayedFirstTime)
        .Setting("flutePlayedSecondTime", &Level209::flutePlayedSecondTime)
        .Event("flutePlayedTwice", &Level209::flutePlayedTwice)
        .Operation("FluteFinishedPlaying", &Level209::FluteFinishedPlaying);
}

// Mostly scripts that notice something by themselves. Apart from Level150 they register no
// operation, so their events come from the script's own callbacks and not from a call wired up in
// the scene.
void RegisterWatchingScripts(ComponentTypes& types)
{
    types.Add<Level150>("Level150")
        .Setting("timeNeededForFullGrowth", &Level150::timeNeededForFullGrowth)
        .Event("monkeyHasFullGrown", &Level150::monkeyHasFullGrown)
        .Operation("WaitForMonkeyFullGrowth", &Level150::WaitForMonkeyFullGrowth);
    // Requires without a component type asks for the setting alone; the angle-bracket form, as for
    // Level193's bulb, also names the component wanted on it.
    types.Add<Level161>("Level161")
        .Setting("robot", &Level161::robot)
        .Requires("robot")
        .Event("robotGrewToMidSize", &Level161::robotGrewToMidSize)
        .Event("robotGrewToFullSize", &Level161::robotGrewToFullSize);
    // TriggerEntered raises the event directly, so there is no operation to wire and no object to
    // choose.
    types.Add<Level162>("Level162").Event("raceComplete", &Level162::raceComplete);
    // TriggerEntered compares the address of whatever crossed with ballToCheck. With the setting
    // left null no object can match, and the event would stay silent however often the ball
    // crossed.
    types.Add<Level165>("Level165")
        .Setting("ballToCheck", &Level165::ballToCheck)
        .Requires("ballToCheck")
        .Event("ballReachedDestination", &Level165::ballReachedDestination);
}

// The scripts that drive the animation components of their scene.
void RegisterAnimatedSceneScripts(ComponentTypes& types)
{
    // The starting positions are left out on purpose of the settings: Started overwrites them with
    // the position of each car that is set. The Mover matters because SendBack returns early
    // without one, leaving the car where it triggered. No operation is needed, since the reset
    // runs from TriggerEntered.
    types.Add<Level97>("Level97")
        .Setting("leftCar", &Level97::leftCar)
        .Setting("middleCar", &Level97::middleCar)
        .Setting("rightCar", &Level97::rightCar)
        .Requires<Animation::Mover>("leftCar")
        .Requires<Animation::Mover>("middleCar")
        .Requires<Animation::Mover>("rightCar");
    // PinWheel is registered with a capital P, unlike the other settings here, and Requires has to
    // repeat it exactly. The two speeds are plain settings, so they can be tuned per scene without
    // touching the script.
    types.Add<Level102>("Level102")
        .Setting("PinWheel", &Level102::PinWheel)
        .Requires<Animation::RotateAnimation>("PinWheel")
        .Setting("secondBlowRotationSpeed", &Level102::secondBlowRotationSpeed)
        .Setting("thirdBlowRotationSpeed", &Level102::thirdBlowRotationSpeed)
        .Operation("SetPinWheelSecondBlowRotationSpeed", &Level102::SetPinWheelSecondBlowRotationSpeed)
        .Operation("SetPinWheelThirdBlowRotationSpeed", &Level102::SetPinWheelThirdBlowRotationSpeed);
    // Each of the eight objects is listed twice, once as a setting and once as needing a Delayer.
    // A new object in this sequence needs both lines.
    types.Add<Level180>("Level180")
        .Setting("firstYellowBottomButton", &Level180::firstYellowBottomButton)
        .Setting("firstGreenBottomButton", &Level180::firstGreenBottomButton)
        .Setting("firstRedBottomButton", &Level180::firstRedBottomButton)
        .Setting("firstYellowButton", &Level180::firstYellowButton)
        .Setting("topYellowRectangle", &Level180::topYellowRectangle)
        .Setting("topYellowButtonsActivated", &Level180::topYellowButtonsActivated)
        .Setting("leftArrow", &Level180::leftArrow)
        .Setting("firstYellowSquareLeft", &Level180::firstYellowSquareLeft)
        .Requires<Animation::Delayer>("firstYellowBottomButton")
        .Requires<Animation::Delayer>("firstGreenBottomButton")
        .Requires<Animation::Delayer>("firstRedBottomButton")
        .Requires<Animation::Delayer>("firstYellowButton")
        .Requires<Animation::Delayer>("topYellowRectangle")
        .Requires<Animation::Delayer>("topYellowButtonsActivated")
        .Requires<Animation::Delayer>("leftArrow")
        .Requires<Animation::Delayer>("firstYellowSquareLeft");
}

void RegisterSceneScripts(ComponentTypes& types)
{
    // Of the five settings, stream and level carry a requirement; the three pour values do not, so
    // they fall back on whatever defaults the class gives them.
    types.Add<Level430>("Level430")
        .Setting("pourTowards", &Level430::pourTowards)
        .Setting("pourAngle", &Level430::pourAngle)
        .Setting("pourSeconds", &Level430::pourSeconds)
        .Setting("stream", &Level430::stream)
        .Setting("level", &Level430::level)
        .Requires("stream")
        .Requires("level")
        .Event("pouringStarted", &Level430::pouringStarted)
        .Event("pouringStopped", &Level430::pouringStopped)
        .Event("glassFull", &Level430::glassFull);
    // SnowBallCombined takes the drop area as its argument, so whatever calls the operation has to
    // supply that object. All six balls are required, the small ones as well as the big ones that
    // take their place.
    types.Add<Level59>("Level59")
        .Setting("leftBigSnowBall", &Level59::leftBigSnowBall)
        .Setting("middleBigSnowBall", &Level59::middleBigSnowBall)
        .Setting("rightBigSnowBall", &Level59::rightBigSnowBall)
        .Setting("leftSnowBall", &Level59::leftSnowBall)
        .Setting("middleSnowBall", &Level59::middleSnowBall)
        .Setting("rightSnowBall", &Level59::rightSnowBall)
        .Requires("leftBigSnowBall")
        .Requires("middleBigSnowBall")
        .Requires("rightBigSnowBall")
        .Requires("leftSnowBall")
        .Requires("middleSnowBall")
        .Requires("rightSnowBall")
        .Event("biggestSnowBallMade", &Level59::biggestSnowBallMade)
        .Operation("SnowBallCombined", &Level59::SnowBallCombined);
    types.Add<Level81>("Level81")
        .Setting("leftCookiePartGivenToDog", &Level81::leftCookiePartGivenToDog)
        .Setting("rightCookiePartGivenToDog", &Level81::rightCookiePartGivenToDog)
        .Setting("leftDog", &Level81::leftDog)
        .Setting("rightDog", &Level81::rightDog)
        .Requires<Image>("leftDog")
        .Requires<Image>("rightDog")
        .Event("allCookiePartsGivenToDogs", &Level81::allCookiePartsGivenToDogs)
        .Operation("SetLeftCookiePartGivenToDog", &Level81::SetLeftCookiePartGivenToDog)
        .Operation("SetRightCookiePartGivenToDog", &Level81::SetRightCookiePartGivenToDog);
    // MakeBiggerFire takes no argument because it looks up both flames under the pointer itself.
    // The fire is finished once flamesDropped reaches totalFlames - 1, as each merge uses up one
    // flame: with totalFlames 4, the third merge finishes it. Left at the default 0 the limit is
    // -1, so the very first merge would finish it.
    types.Add<Level93>("Level93")
        .Setting("totalFlames", &Level93::totalFlames)
        .Event("bigFireMade", &Level93::bigFireMade)
        .Operation("MakeBiggerFire", &Level93::MakeBiggerFire);
    // No event and no requirement here: the scene calls NewDropOccurred and names the three
    // groups, but gets nothing back through this registration.
    types.Add<Level141>("Level141")
        .Setting("smallGroupOfFishes", &Level141::smallGroupOfFishes)
        .Setting("biggerGroupOfFishes", &Level141::biggerGroupOfFishes)
        .Setting("biggestGroupOfFishes", &Level141::biggestGroupOfFishes)
        .Operation("NewDropOccurred", &Level141::NewDropOccurred);
    // Image and TextLabel are demanded on the button and the counter, while buttonImages has no
    // requirement of its own.
    types.Add<Level160>("Level160")
        .Setting("buttonToPress", &Level160::buttonToPress)
        .Setting("buttonImages", &Level160::buttonImages)
        .Setting("counterText", &Level160::counterText)
        .Requires<Image>("buttonToPress")
        .Requires<TextLabel>("counterText")
        .Event("userClickedButtonTenTimes", &Level160::userClickedButtonTenTimes)
        .Event("userNotClickedButtonTenTimes", &Level160::userNotClickedButtonTenTimes)
        .Event("counterSkippedEight", &Level160::counterSkippedEight)
        .Operation("UserPressedButton", &Level160::UserPressedButton)
        .Operation("UserReleasedButton", &Level160::UserReleasedButton)
        .Operation("CheckAnswer", &Level160::CheckAnswer)
        .Operation("ResetCounter", &Level160::ResetCounter)
        .Operation("PlayButtonClicksSound", &Level160::PlayButtonClicksSound);
    types.Add<Level179>("Level179")
        .Setting("valvesToDrop", &Level179::valvesToDrop)
        .Requires<BidirectionalDragDetection>("valvesToDrop")
        .Event("allValvesPlaced", &Level179::allValvesPlaced)
        .Operation("NewValveDropped", &Level179::NewValveDropped);
    // The animated scripts are reached through this call and not from
    // RegisterLevelScriptComponents. Adding them there too would register those types a second
    // time.
    RegisterAnimatedSceneScripts(types);
}
}

// A new script needs its chain in one of the helpers, and a new helper needs a call that leads
// back to here; otherwise its types are never added, though everything still compiles.
void RegisterLevelScriptComponents(ComponentTypes& types)
{
    RegisterCountingScripts(types);
    RegisterCombiningScripts(types);
    RegisterWatchingScripts(types);
    RegisterSceneScripts(types);
}
