// Levels won by doing the same thing a number of times: each call counts one,
// and the call that reaches the limit raises the level's event, once. Later
// calls go on counting and raise nothing.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

namespace CountingScript {
// Adds one; raises when the count lands exactly on the limit.
inline bool CountTowards(int& counter, int limit, const SceneEvent& reached)
{
    ++counter;
    if (counter != limit)
        return false;
    reached.Invoke();
    return true;
}
}

namespace AnswerDetection::CustomLevels {

class Level217 : public Component {
public:
    SceneEvent threeBagsDropped;
    void NewBagDropped() { CountingScript::CountTowards(totalBagsDropped, 3, threeBagsDropped); }

private:
    int totalBagsDropped = 0;
};

class Level233 : public Component {
public:
    SceneEvent allItemsPlaced;
    void NewItemPlaced() { CountingScript::CountTowards(numberOfItemsPlaced, 3, allItemsPlaced); }

private:
    int numberOfItemsPlaced = 0;
};

class Level243 : public Component {
public:
    SceneEvent allMonstersDisappeared;
    void NewMonsterDisappeared()
    {
        CountingScript::CountTowards(numberOfMonstersDisappeared, numberOfMonstersNeededToDisappear, allMonstersDisappeared);
    }

private:
    int numberOfMonstersDisappeared = 0;
    int numberOfMonstersNeededToDisappear = 4;
};

class Level260 : public Component {
public:
    SceneEvent allPuzzlesPlaced;
    void NewPuzzlePlaced() { CountingScript::CountTowards(numbersOfPuzzlesPlaced, 6, allPuzzlesPlaced); }

private:
    int numbersOfPuzzlesPlaced = 0;
};

class Level263 : public Component {
public:
    SceneEvent allItemsPlaced;
    void NewItemPlaced() { CountingScript::CountTowards(itemsPlaced, itemsToPlace, allItemsPlaced); }

private:
    int itemsPlaced = 0;
    int itemsToPlace = 4;
};

class Level276 : public Component {
public:
    SceneEvent monkeyEatAllBananas;
    void MonkeyEatBanana() { CountingScript::CountTowards(eatenBananasCounter, 2, monkeyEatAllBananas); }

private:
    int eatenBananasCounter = 0;
};

}
