// One sound source. A muted player keeps playing silently, so switching the
// sound on again is heard at once.
#pragma once

#include "platform/Component.h"
#include "platform/Picture.h"

class AudioPlayer : public Component {
public:
    SoundClip clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnStart = false;

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    double PlaybackTime() const { return playbackTime_; }

    void Started() override;
    void Update() override;
    void Disabled() override;

private:
    bool playing_ = false;
    double playbackTime_ = 0;
};
