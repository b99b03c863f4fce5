/*
 * Finds nine audio players under its object, reads three on/off switches from the stored settings
 * and turns two of them into mute flags on the players. Later toggles change only the fields and
 * mute flags; AppQuitting writes the switches back to the settings.
 */
#include "core/AudioManager.h"

#include "platform/Application.h"
#include "platform/SceneDataError.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"
#include "platform/StoredSettings.h"
#include "platform/Time.h"

AudioManager* AudioManager::Instance() { return Scenes::Instance<AudioManager>(); }

void AudioManager::MusicOn(bool turnOn)
{
    isMusicOn = turnOn;
    if (musicBackground)
        musicBackground->mute = !turnOn;
}

void AudioManager::SoundOn(bool turnOn)
{
    isSoundOn = turnOn;
    for (AudioPlayer* player : SoundEffects())
        if (player)
            player->mute = !turnOn;
}

void AudioManager::Play(AudioPlayer* player)
{
    if (player)
        player->Play();
}

TimedRoutine AudioManager::FadeIn(AudioPlayer* player, float fadeTime)
{
    // fadeTime is a divisor below; zero or less returns before the player starts.
    if (!player || fadeTime <= 0)
        co_return;
    player->volume = 0;
    player->Play();
    // Runs whether or not the music is muted, so switching it on later
    // reveals music already at its final volume.
    while (player->volume < musicVolume) {
        // With fadeTime 1 the volume gains 0.025 a second, so reaching 0.125 takes about five
        // seconds.
        player->volume += static_cast<float>(0.025 * Time::FrameTime() / fadeTime);
        co_await NextFrame();
    }
    player->volume = musicVolume;
}

AudioPlayer* AudioManager::FindPlayer(const char* childName)
{
    SceneObject* child = Object().Find(childName);
    AudioPlayer* player = child ? child->GetComponent<AudioPlayer>() : nullptr;
    // A missing player is logged and stays null, which Play, MusicOn, SoundOn and FadeIn all check
    // for.
    if (!player)
        Log::Error(SceneDataError(*this, "AudioManager", std::string("no audio player \"") + childName + "\" under it"));
    return player;
}

void AudioManager::Created()
{
    Object().SetName("AudioManager");
    Object().MarkPersistent();
    // A switch not stored yet reads as 1, so it starts on.
    isMusicOn = Settings().GetInt("isMusicOn", 1) == 1;
    isSoundOn = Settings().GetInt("isSoundOn", 1) == 1;
    isVibrationOn = Settings().GetInt("isVibrationOn", 1) == 1;
    musicBackground = FindPlayer("MusicBackground");
    soundClick = FindPlayer("SoundClick");
    soundWin = FindPlayer("SoundWin");
    soundLose = FindPlayer("SoundLose");
    soundPopupOpen = FindPlayer("SoundPopupOpen");
    soundPopupClose = FindPlayer("SoundPopupClose");
    soundClaim = FindPlayer("SoundClaim");
    soundPickUp = FindPlayer("SoundPickUp");
    soundDrop = FindPlayer("SoundDrop");
    // Must follow the lookups: MusicOn and SoundOn skip null players, which would then miss the
    // stored mute state.
    MusicOn(isMusicOn);
    SoundOn(isSoundOn);
    StartRoutine(FadeIn(musicBackground, 1.0f));
}

void AudioManager::AppQuitting()
{
    Settings().SetInt("isMusicOn", isMusicOn ? 1 : 0);
    Settings().SetInt("isSoundOn", isSoundOn ? 1 : 0);
    Settings().SetInt("isVibrationOn", isVibrationOn ? 1 : 0);
}
