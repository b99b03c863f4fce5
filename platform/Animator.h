// Plays animation states by name. A state may have a clip (scale, alpha,
// position or rotation over time, from the animation resources); a state
// without one is still recorded as played, so the game never depends on it.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class Animator final : public Component {
public:
    static constexpr ComponentKind kind = ComponentKind::Animator;
    Animator()
        : Component(kind)
    {
    }

    // Resource name of the clip set ("Animations/Popup"); may stay empty.
    std::string clips;
    // Played each time the PanelGroup above it goes from hidden to shown.
    std::string playWhenShown;
    // Shows whatever state that Animator shows, at its time, with clips of
    // its own: the parts of one effect (a burst, a red flash) each answer
    // the states played on one Animator in their own way. Until that
    // Animator plays a state, a follower is not drawn.
    Animator* follows = nullptr;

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
