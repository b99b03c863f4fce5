// The game's sounds (the music, the click, win and lose, and the answers to
// popups, claims and drags) and the music, sound and vibration settings.
// Lives in the start-up scene for the whole run; a setting switched off mutes
// its players at the source, so callers may play sounds without checking.
#pragma once

#include <array>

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
    // What answers a popup, a reward taken and an item picked up or set down:
    // sound effects like the three above, muted with them.
    AudioPlayer* soundPopupOpen = nullptr;
    AudioPlayer* soundPopupClose = nullptr;
    AudioPlayer* soundClaim = nullptr;
    AudioPlayer* soundPickUp = nullptr;
    AudioPlayer* soundDrop = nullptr;

    static constexpr float musicVolume = 0.125f;

    // The run's instance (Scenes::Instance).
    static AudioManager* Instance();

    void MusicOn(bool turnOn);
    void SoundOn(bool turnOn);
    void VibrationOn(bool turnOn) { isVibrationOn = turnOn; }
    void PlayClickSound() { Play(soundClick); }
    void PlayWinSound() { Play(soundWin); }
    void PlayLoseSound() { Play(soundLose); }
    void PlayPopupOpenSound() { Play(soundPopupOpen); }
    void PlayPopupCloseSound() { Play(soundPopupClose); }
    void PlayClaimSound() { Play(soundClaim); }
    void PlayPickUpSound() { Play(soundPickUp); }
    void PlayDropSound() { Play(soundDrop); }

    // Raises a player from silence to the music volume; started once, on the
    // audio manager, for the music.
    static TimedRoutine FadeIn(AudioPlayer* player, float fadeTime);

    void Created() override;
    void AppQuitting() override;

private:
    std::array<AudioPlayer*, 8> SoundEffects() const
    {
        return {soundClick, soundWin, soundLose, soundPopupOpen, soundPopupClose, soundClaim, soundPickUp, soundDrop};
    }
    static void Play(AudioPlayer* player);
    AudioPlayer* FindPlayer(const char* childName);
};
