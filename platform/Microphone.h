// Recording from a microphone into a looping buffer of float samples.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RecordingBuffer;

namespace Microphone {
// Recording needs this runtime permission; Start records nothing without it.
inline constexpr const char* recordAudioPermission = "android.permission.RECORD_AUDIO";
std::vector<std::string> Devices();
// A shown solution plays: recordings hear its simulated level and need no permission.
bool Simulated();
// Starts a looping recording; nullptr when the device cannot record or the permission is not granted.
RecordingBuffer* Start(std::string_view device, bool loop, int lengthSeconds, int sampleRate);
void End(std::string_view device);
bool IsRecording(std::string_view device);
// Write position of the recording of the device ("" for the default one), in samples.
int Position(std::string_view device);
// Copies samples from an offset (wrapping around the loop); false if there is no such buffer.
bool GetData(const RecordingBuffer* buffer, std::vector<float>& samples, int offset);
}
