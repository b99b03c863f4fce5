#include "level/LevelSound.h"

#include "core/AudioManager.h"
#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/SceneObject.h"
#include "platform/StoredSettings.h"

namespace {
// The audio manager holds the setting while the game runs; a level started on
// its own (a test, the level editor) reads what the player stored.
bool SoundIsOn()
{
    if (AudioManager* audio = AudioManager::Instance())
        return audio->isSoundOn;
    return Settings().GetInt("isSoundOn", 1) == 1;
}
}

AudioPlayer* LevelSound::Player()
{
    AudioPlayer* player = Object().GetComponent<AudioPlayer>();
    if (!player)
        Log::Error("LevelSound on \"" + Object().Name() + "\" has no AudioPlayer beside it");
    return player;
}

void LevelSound::Play()
{
    if (AudioPlayer* player = Player()) {
        player->mute = !SoundIsOn();
        player->Play();
    }
}

void LevelSound::Enabled()
{
    if (playWhenEnabled)
        Play();
}

void LevelSound::Update()
{
    if (AudioPlayer* player = Object().GetComponent<AudioPlayer>(); player && player->IsPlaying())
        player->mute = !SoundIsOn();
}
