// Blowing into the phone: a looping recording runs while the level shows,
// every frame the loudest of the latest samples is measured in decibels, and
// a frame above the threshold is a blow. Several blows may be needed, with a
// one-second pause after the first and the second. Nothing records without
// the player's permission: the request is made when the level starts, the
// recording begins in the frame it is granted, and a refusal shows the
// level's notice instead.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Microphone.h"
#include "platform/SceneEvent.h"
#include "platform/TimedRoutine.h"

struct RecordingBuffer;

class MicrophoneDetection : public Component {
public:
    static constexpr const char* recordAudioPermission = Microphone::recordAudioPermission;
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
    // Shown while the player has refused the microphone: the level says why
    // blowing does nothing. Scene data sets it; without one nothing is shown.
    SceneObject* permissionRefusedNotice = nullptr;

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
    void ShowRefusal(bool refused);

    std::vector<float> window_;
    // The recording waits for the permission's answer.
    bool awaitingPermission_ = false;
};
