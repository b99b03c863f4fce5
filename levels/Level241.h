// Both hands must be held at the same time. A hand let go alone is a miss;
// once both were held, letting go means nothing.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

namespace AnswerDetection::CustomLevels {

class Level241 : public Component {
public:
    SceneEvent handsTouched;
    SceneEvent handReleased;

    bool ClickedOnBoyHand() const { return clickedOnBoyHand; }
    void ClickedOnBoyHand(bool pressed) { Write(clickedOnBoyHand, clickedOnGirlHand, pressed); }
    bool ClickedOnGirlHand() const { return clickedOnGirlHand; }
    void ClickedOnGirlHand(bool pressed) { Write(clickedOnGirlHand, clickedOnBoyHand, pressed); }

private:
    void Write(bool& hand, bool other, bool pressed)
    {
        if (pressed) {
            if (other) {
                bothHandsTouched = true;
                handsTouched.Invoke();
            }
            hand = true;
            return;
        }
        if (other || bothHandsTouched)
            return;
        handReleased.Invoke();
        hand = false;
    }

    bool clickedOnBoyHand = false;
    bool clickedOnGirlHand = false;
    bool bothHandsTouched = false;
};

}
