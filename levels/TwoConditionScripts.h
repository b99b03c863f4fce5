// Levels won by two things done in any order. Once both are done, doing
// either again raises the event again: the scene decides what a repeat means.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class Level123 : public Component {
public:
    bool previousBalloonTaped = false;
    bool balloonEnlarged = false;
    SceneEvent allActionsCompleted;

    void SetPreviousBalloonTapped()
    {
        previousBalloonTaped = true;
        if (balloonEnlarged)
            allActionsCompleted.Invoke();
    }
    void SetPreviousBalloonEnlarged()
    {
        balloonEnlarged = true;
        if (previousBalloonTaped)
            allActionsCompleted.Invoke();
    }
};

class Level130 : public Component {
public:
    bool candleIsLit = false;
    bool flowerPetalsAreSet = false;
    SceneEvent tableIsReady;

    void SetCandleIsLit()
    {
        candleIsLit = true;
        if (flowerPetalsAreSet)
            tableIsReady.Invoke();
    }
    void SetFlowerPetals()
    {
        flowerPetalsAreSet = true;
        if (candleIsLit)
            tableIsReady.Invoke();
    }
};

// The light is a switch: only switching it on, with the mirror turned, counts.
class Level252 : public Component {
public:
    SceneEvent mirrorRotatedAndLightTurnedOn;

    void ToggleLight()
    {
        const bool wasOn = _lightTurnedOn;
        _lightTurnedOn = !_lightTurnedOn;
        if (!wasOn && _rotatedMirror)
            mirrorRotatedAndLightTurnedOn.Invoke();
    }
    void MirrorRotated()
    {
        _rotatedMirror = true;
        if (_lightTurnedOn)
            mirrorRotatedAndLightTurnedOn.Invoke();
    }

private:
    bool _lightTurnedOn = false;
    bool _rotatedMirror = false;
};
