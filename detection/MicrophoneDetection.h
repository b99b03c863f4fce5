// Blowing into the phone: a looping recording runs while the level shows,
// every frame the loudest of the latest samples is measured in decibels, and
// a frame above the threshold is a blow. Several blows may be needed, with a
// one-second pause after the first and the second.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneEvent.h"
#include "platform/TimedRoutine.h"

struct RecordingBuffer;

class MicrophoneDetection : public Component {
public:
    static constexpr const char* recordAudioPermission = "android.permission.RECORD_AUDIO";
    static constexpr int recordingSeconds = 999;
    static constexpr int sampleRate = 44100;

    // Class-wide, overwritten every frame by whichever detector runs.
    static float MicLoudness;
    static float MicLoudnessinDecibels;

    int minimumLoudnessInDecibelsTreshold = -15;
    int timesNeededToBlowUp = 1;
    int timesAlreadyBlowUp = 0;
    std::string _device;
    RecordingBuffer* _clipRecord = nullptr;
    int _sampleWindow = 128;
    bool isAnswer = false;
    SceneEvent firstTimeBlownUp;
    SceneEvent secondTimeBlownUp;
    SceneEvent OnComplete;
    SceneEvent OnMistake;
    bool isCompleted = false;
    bool _isInitialized = false;

    void InitMic();
    void StopMicrophone();
    // The largest squared sample of the window that ends just before the write position.
    float MicrophoneLevelMax();
    float MicrophoneLevelMaxDecibels() const;
    TimedRoutine AllowNextBlowUp(int delay);

    void Enabled() override;
    void Started() override;
    void Update() override;
    void AppFocused(bool focused) override;
    void Disabled() override;
    void Destroyed() override;

private:
    std::vector<float> window_;
};
