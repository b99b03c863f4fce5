// A level's own sound, where the sound is the point (the flute's tune, the
// alarm's ring, a balloon's pop, the rocket): played by the AudioPlayer beside
// it, and muted exactly when the player's sound setting is off, as the audio
// manager mutes its own sounds, also when the setting changes while it plays.
#pragma once

#include "platform/Component.h"

class AudioPlayer;

class LevelSound : public Component {
public:
    // Plays each time the object is switched on: a tune that starts with its
    // picture, a pop that comes with its burst.
    bool playWhenEnabled = false;

    void Play();
    void Enabled() override;
    void Update() override;

private:
    AudioPlayer* Player();
};
