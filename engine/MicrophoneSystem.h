// Looping recordings from the microphone. The drivers feed samples: the
// desktop from SDL's capture, the headless runner and the device panel from
// a simulated level. A recording reports its write position over its whole
// length, but keeps only its most recent second of samples: the game reads
// a few milliseconds at a time, and a 999-second buffer would cost 176 MB.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct RecordingBuffer {
    std::string device;
    int sampleRate = 44100;
    bool loop = true;
    long long lengthSamples = 0;
    long long written = 0;      // samples written since the start
    std::vector<float> recent;  // ring of the latest samples
    bool simulated = false;     // begun for a shown solution
};

class MicrophoneSystem {
public:
    static constexpr std::size_t keptSamples = 44100;

    std::vector<std::string> devices{"Built-in microphone"};

    RecordingBuffer* Start(std::string_view device, bool loop, int lengthSeconds, int sampleRate);
    void End(std::string_view device);
    bool IsRecording(std::string_view device) const;
    int Position(std::string_view device) const;
    bool GetData(const RecordingBuffer* buffer, std::vector<float>& samples, int offset) const;

    // Real samples from a capture device; while they come, the simulated level is not used.
    void Feed(const float* samples, std::size_t count);
    void SetRealCapture(bool real) { realCapture_ = real; }
    // A steady level (peak magnitude 0 to 1), for the panel's blow button and scripts.
    void SetSimulatedLevel(float amplitude) { simulatedLevel_ = amplitude; }
    float SimulatedLevel() const { return simulatedLevel_; }
    void Advance(double seconds);
    // While a solution is shown its microphone is the replay's own: a
    // recording needs no permission and hears the simulated level alone, and
    // no driver opens the capture device for it. Turned off, it ends the
    // recordings begun meanwhile.
    void SetSimulatedOnly(bool only);
    bool SimulatedOnly() const { return simulatedOnly_; }

private:
    void Write(RecordingBuffer& buffer, float sample);
    RecordingBuffer* Find(std::string_view device);
    const RecordingBuffer* Find(std::string_view device) const;

    std::vector<std::unique_ptr<RecordingBuffer>> recordings_;
    float simulatedLevel_ = 0;
    bool realCapture_ = false;
    bool simulatedOnly_ = false;
    double pendingSamples_ = 0;
};
