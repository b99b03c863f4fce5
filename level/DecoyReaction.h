// A decoy's own answer to the wrong move it caused: a wince played on an
// Animator (by default the decoy's own, "Wince" from the shared clips), and
// optionally a picture shown with it (a crack, a scorch). The wrong-move mark
// calls it for the object the finger touched, so a decoy reacts only when
// touching it was the mistake.
#pragma once

#include <string>

#include "platform/Component.h"

class Animator;
class SceneObject;

class DecoyReaction : public Component {
public:
    Animator* animator = nullptr;
    std::string state = "Wince";
    SceneObject* reveal = nullptr;

    void React();
    int Reactions() const { return reactions_; }

private:
    int reactions_ = 0;
};
