// Pours what a jug holds while the phone is turned far enough towards its
// spout. The turn is read from the accelerometer, so a phone whose screen
// rotation is locked pours too; a device that reports only the screen's
// rotation pours from the landscape or upside-down screen. The stream shows
// while it pours; the level rises over pourSeconds of pouring, in as many
// pours as it takes, and glassFull is raised once.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/SceneEvent.h"

class SceneObject;

enum class PourSide { Left = 0, Right = 1 };
template<>
struct EnumNames<PourSide> {
    static constexpr const char* names[] = {"Left", "Right"};
};

class Level430 : public Component {
public:
    PourSide pourTowards = PourSide::Left;
    float pourAngle = 35;  // degrees
    float pourSeconds = 1.5f;
    SceneObject* stream = nullptr;
    // Scaled up from nothing to its full height as the glass fills: its pivot is its bottom.
    SceneObject* level = nullptr;
    SceneEvent pouringStarted;
    SceneEvent pouringStopped;
    SceneEvent glassFull;

    // Degrees the phone is turned towards pourTowards (negative: the other way).
    float Turn() const;
    bool Pouring() const { return pouring_; }
    float Filled() const { return filled_; }

    void Started() override;
    void Update() override;

private:
    void Pour(bool pouring);

    bool pouring_ = false;
    bool full_ = false;
    float filled_ = 0;
};
