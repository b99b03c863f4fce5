/*
 * Keeps at most one recording per device and answers position and sample queries from it. Samples
 * come from Feed or are made up by Advance, and both pass through Write into a ring of the latest
 * ones. The running count `written` is never wrapped; Position and GetData derive their places
 * from it.
 */
#include "engine/MicrophoneSystem.h"

#include <algorithm>

// An empty name matches the first recording, whatever its device.
RecordingBuffer* MicrophoneSystem::Find(std::string_view device)
{
    for (auto& recording : recordings_)
        if (device.empty() || recording->device == device)
            return recording.get();
    return nullptr;
}

const RecordingBuffer* MicrophoneSystem::Find(std::string_view device) const
{
    return const_cast<MicrophoneSystem*>(this)->Find(device);
}

RecordingBuffer* MicrophoneSystem::Start(std::string_view device, bool loop, int lengthSeconds, int sampleRate)
{
    if (device.empty() || std::find(devices.begin(), devices.end(), device) == devices.end())
        return nullptr;
    // Destroys the device's earlier buffer, so pointers from a previous Start end here.
    End(device);
    auto recording = std::make_unique<RecordingBuffer>();
    recording->device = std::string(device);
    recording->loop = loop;
    recording->sampleRate = sampleRate;
    // Widened before multiplying: 60000 seconds at 48000 Hz is past the range of a 32-bit int.
    recording->lengthSamples = static_cast<long long>(std::max(lengthSeconds, 1)) * sampleRate;
    recording->recent.assign(std::min<std::size_t>(keptSamples, recording->lengthSamples), 0.0f);
    recording->simulated = simulatedOnly_;
    recordings_.push_back(std::move(recording));
    return recordings_.back().get();
}

void MicrophoneSystem::End(std::string_view device)
{
    std::erase_if(recordings_, [&](auto& recording) { return recording->device == device; });
}

bool MicrophoneSystem::IsRecording(std::string_view device) const { return Find(device) != nullptr; }

int MicrophoneSystem::Position(std::string_view device) const
{
    const RecordingBuffer* recording = Find(device);
    if (!recording)
        return 0;
    // A finished one-shot recording stays at its full length instead of wrapping to 0.
    if (!recording->loop && recording->written >= recording->lengthSamples)
        return static_cast<int>(recording->lengthSamples);
    return static_cast<int>(recording->written % recording->lengthSamples);
}

bool MicrophoneSystem::GetData(const RecordingBuffer* buffer, std::vector<float>& samples, int offset) const
{
    // Only the address is compared, so a buffer that has already ended is refused without being
    // read.
    bool known = std::any_of(recordings_.begin(), recordings_.end(), [&](auto& r) { return r.get() == buffer; });
    if (!known)
        return false;
    long long length = buffer->lengthSamples;
    long long position = buffer->loop ? buffer->written % length : buffer->written;
    long long base = buffer->written - position;  // samples written before this loop began
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Offsets wrap both ways; in a loop, a place at or after the write
        // position still holds the previous pass.
        long long place = ((offset + static_cast<long long>(i)) % length + length) % length;
        // With length 100 and 250 written in a loop, position is 50 and base 200: place 10 is
        // sample 210, while place 70 would be 270 and steps back to 170.
        long long index = base + place;
        if (buffer->loop && place >= position)
            index -= length;
        // Samples not yet written, or already overwritten in the ring, read as silence.
        bool kept
            = index >= 0 && index < buffer->written && buffer->written - index <= static_cast<long long>(buffer->recent.size());
        samples[i] = kept ? buffer->recent[index % buffer->recent.size()] : 0.0f;
    }
    return true;
}

void MicrophoneSystem::Write(RecordingBuffer& buffer, float sample)
{
    if (!buffer.loop && buffer.written >= buffer.lengthSamples)
        return;
    buffer.recent[buffer.written % buffer.recent.size()] = sample;
    ++buffer.written;
}

void MicrophoneSystem::Feed(const float* samples, std::size_t count)
{
    if (simulatedOnly_)
        return;
    for (auto& recording : recordings_)
        for (std::size_t i = 0; i < count; ++i)
            Write(*recording, samples[i]);
}

void MicrophoneSystem::Advance(double seconds)
{
    if ((realCapture_ && !simulatedOnly_) || recordings_.empty())
        return;
    // The fraction is carried over: 16000 Hz at 1/60 second is 266.67 samples, so one frame writes
    // 266 and the next 267.
    pendingSamples_ += seconds * recordings_.front()->sampleRate;
    auto count = static_cast<long long>(pendingSamples_);
    pendingSamples_ -= count;
    // Alternating signs give a signal of constant magnitude that averages out to about zero.
    for (auto& recording : recordings_)
        for (long long i = 0; i < count; ++i)
            Write(*recording, (i % 2 == 0) ? simulatedLevel_ : -simulatedLevel_);
}

void MicrophoneSystem::SetSimulatedOnly(bool only)
{
    simulatedOnly_ = only;
    // Recordings started under simulation are dropped on leaving it, which also ends the pointers
    // Start returned for them.
    if (!only)
        std::erase_if(recordings_, [](auto& recording) { return recording->simulated; });
}
