// Plays animation states by name. A state may have a clip (scale, alpha,
// position or rotation over time, from the animation resources); a state
// without one is still recorded as played, so the game never depends on it.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class Animator : public Component {
public:
    // Resource name of the clip set ("Animations/Popup"); may stay empty.
    std::string clips;

    void Play(const std::string& state);
    const std::string& CurrentState() const { return currentState_; }
    double StateTime() const { return stateTime_; }
    const std::vector<std::string>& PlayedStates() const { return played_; }

    void Update() override;

private:
    std::string currentState_;
    double stateTime_ = 0;
    std::vector<std::string> played_;
};
