// The game's four sounds and the music, sound and vibration settings. Lives
// in the start-up scene for the whole run; a setting switched off mutes its
// players at the source, so callers may play sounds without checking.
#pragma once

#include "platform/AudioPlayer.h"
#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class AudioManager : public Component {
public:
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    AudioPlayer* musicBackground = nullptr;
    AudioPlayer* soundClick = nullptr;
    AudioPlayer* soundWin = nullptr;
    AudioPlayer* soundLose = nullptr;

    static constexpr float musicVolume = 0.125f;

    // The run's instance (Scenes::Instance).
    static AudioManager* Instance();

    void MusicOn(bool turnOn);
    void SoundOn(bool turnOn);
    void VibrationOn(bool turnOn) { isVibrationOn = turnOn; }
    void PlayClickSound() { Play(soundClick); }
    void PlayWinSound() { Play(soundWin); }
    void PlayLoseSound() { Play(soundLose); }

    // Raises a player from silence to the music volume; started once, on the
    // audio manager, for the music.
    static TimedRoutine FadeIn(AudioPlayer* player, float fadeTime);

    void Created() override;
    void AppQuitting() override;

private:
    static void Play(AudioPlayer* player);
    AudioPlayer* FindPlayer(const char* childName);
};
