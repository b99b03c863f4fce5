// Mixing the world's audio players into SDL's queued output.
#include "app/window/AudioOutput.h"

#include "app/window/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/SceneObject.h"

namespace {
// A voice further than this from where its player is gets put back in step.
constexpr double allowedDriftSeconds = 0.2;
// A looping player whose time drops back near the end of its clip has
// wrapped around; anywhere else it was started again.
constexpr double wrapWindowSeconds = 0.25;

// The walk goes depth first and stops at an inactive or destroyed object, so players anywhere
// below it are passed over too. Mix then finds their voices unseen and forgets them. The visitor
// must not add or remove components, as the loop over them is still running.
template<typename Visit>
void ForEachPlayer(SceneObject& object, Visit& visit)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    for (auto& component : object.Components())
        if (auto* player = dynamic_cast<AudioPlayer*>(component.get()); player && player->IsEnabled() && !player->IsDestroyed())
            visit(*player);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ForEachPlayer(*object.Child(i), visit);
}
}

// The device is closed before the subsystem it belongs to is shut down. Each step has its own
// check, since Open may have failed or never been called.
AudioOutput::~AudioOutput()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open()
{
    if (device_)
        return true;
    // SDL counts the starts of a subsystem, so the flag records that this object owes exactly one
    // matching quit.
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted_) {
        device_ = OpenMonoFloatDevice(AudioDirection::Playback, sampleRate, 1024);
    }
    if (!device_) {
        Log::Info("No sound device: the game runs silently");
        if (subsystemStarted_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }
    // SDL opens a device paused. Left so, the queue would fill once and Update would add nothing
    // more.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Update(World& world)
{
    if (!device_)
        return;
    // SDL answers in bytes. With 4096 bytes queued, 1024 samples are waiting, so 2048 more are
    // mixed to reach 3072, starting about 0.023 seconds ahead of the players.
    std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= static_cast<std::size_t>(queuedAhead))
        return;
    std::size_t count = queuedAhead - queued;
    buffer_.resize(count);
    Mix(world, buffer_.data(), count, static_cast<double>(queued) / sampleRate);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(count * sizeof(float)));
}

void AudioOutput::Mix(World& world, float* out, std::size_t count, double queuedSeconds)
{
    std::fill(out, out + count, 0.0f);
    for (auto& [id, voice] : voices_)
        voice.seen = false;

    auto mixPlayer = [&](AudioPlayer& player) {
        if (!player.IsPlaying() || !player.clip.IsSet())
            return;
        SoundData& sound = *player.clip.Data();
        ResourceStore::Decode(sound);
        auto length = static_cast<long long>(sound.samples.size());
        if (length == 0)
            return;
        double time = player.PlaybackTime();
        double duration = static_cast<double>(length) / sound.sampleRate;
        // What is mixed now is heard only after the queue has played out, so the place in the clip
        // is looked up that much later than the player's own time.
        long long expected = std::llround((time + queuedSeconds) * sound.sampleRate);
        if (player.loop)
            expected %= length;

        auto [found, isNew] = voices_.try_emplace(player.Id());
        Voice& voice = found->second;
        // In a 10 second loop, going from 9.9 to 0.05 is a wrap and the cursor runs on; going from
        // 5 to 0 is a restart and the cursor jumps.
        bool wrapped = player.loop && voice.lastTime > duration - wrapWindowSeconds;
        bool restarted = !isNew && time + 1e-9 < voice.lastTime && !wrapped;
        long long drift = voice.cursor - expected;
        if (player.loop) {
            // The distance in a loop is taken the shorter way round. With 1000 samples, a cursor
            // at 990 and 10 expected, 980 becomes -20.
            drift %= length;
            if (drift > length / 2)
                drift -= length;
            if (drift < -length / 2)
                drift += length;
        }
        // Within the allowed drift, 8820 samples at 44100 Hz, the cursor carries on from the last
        // buffer, so uneven frame times don't cut gaps into the sound.
        if (isNew || restarted || std::llabs(drift) > std::llround(allowedDriftSeconds * sound.sampleRate))
            voice.cursor = expected;
        voice.lastTime = time;
        voice.seen = true;

        // A muted player keeps its place, so unmuting is heard in step.
        float gain = player.mute ? 0.0f : std::max(player.volume, 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            if (voice.cursor >= length) {
                if (!player.loop)
                    break;
                voice.cursor %= length;
            }
            out[i] += sound.samples[static_cast<std::size_t>(voice.cursor++)] * gain;
        }
    };
    for (SceneObject* root : world.Roots())
        ForEachPlayer(*root, mixPlayer);

    // A player that was not mixed this time loses its voice, so when it plays again it counts as
    // new and starts from its own time.
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.seen; });
    // Limiting waits until every voice is added: 0.8 + 0.7 - 0.6 gives 0.9, where limiting after
    // each voice would give 0.4.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
