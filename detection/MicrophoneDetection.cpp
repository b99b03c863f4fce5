#include "detection/MicrophoneDetection.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Microphone.h"
#include "platform/SceneObject.h"

float MicrophoneDetection::MicLoudness = 0;
float MicrophoneDetection::MicLoudnessinDecibels = 0;

namespace {
// A shown solution's microphone is its own: it needs the player's leave no more than it asks for it.
bool MayRecord() { return Application::HasPermission(Microphone::recordAudioPermission) || Microphone::Simulated(); }
}

void MicrophoneDetection::InitMic()
{
    // Without the permission nothing is opened at all; Update starts the
    // recording once the player allows it.
    if (!MayRecord()) {
        awaitingPermission_ = true;
        return;
    }
    awaitingPermission_ = false;
    ShowRefusal(false);
    if (_device.empty()) {
        auto devices = Microphone::Devices();
        if (devices.empty())
            return;
        _device = devices.front();
    }
    _clipRecord = Microphone::Start(_device, true, recordingSeconds, sampleRate);
    // Without a device nothing records; the next focus gain tries again.
    _isInitialized = _clipRecord != nullptr;
}

void MicrophoneDetection::StopMicrophone()
{
    if (!_device.empty())
        Microphone::End(_device);
    _clipRecord = nullptr;
    _isInitialized = false;
}

float MicrophoneDetection::MicrophoneLevelMax()
{
    if (!_clipRecord)
        return 0;
    // At position 1000 with a window of 128, start is 871 and the samples read are 871 to 998. A
    // position below 129 makes start negative and counts as silence.
    int start = Microphone::Position(_device) - (_sampleWindow + 1);
    if (start < 0)
        return 0;
    window_.assign(static_cast<std::size_t>(_sampleWindow), 0.0f);
    if (!Microphone::GetData(_clipRecord, window_, start))
        return 0;
    float level = 0;
    for (float sample : window_)
        level = std::max(level, sample * sample);
    return level;
}

// The level is a squared sample, so this is 40 log10 of the peak; silence is minus infinity.
float MicrophoneDetection::MicrophoneLevelMaxDecibels() const { return 20 * std::log10(std::fabs(MicLoudness)); }

TimedRoutine MicrophoneDetection::AllowNextBlowUp(int delay)
{
    co_await WaitForSeconds(delay);
    isCompleted = false;
}

void MicrophoneDetection::Enabled() { InitMic(); }

void MicrophoneDetection::Started()
{
    // A shown solution asks the player for nothing: its blow is the replay's own.
    if (!MayRecord())
        Application::RequestPermission(recordAudioPermission);
}

void MicrophoneDetection::ShowRefusal(bool refused)
{
    if (permissionRefusedNotice && permissionRefusedNotice->ActiveSelf() != refused)
        permissionRefusedNotice->SetActive(refused);
}

void MicrophoneDetection::Update()
{
    bool allowed = MayRecord();
    // Taken back while recording (the phone's settings): stop listening at once.
    if (_isInitialized && !allowed) {
        StopMicrophone();
        awaitingPermission_ = true;
    }
    if (awaitingPermission_) {
        if (allowed)
            InitMic();
        else
            ShowRefusal(Application::PermissionRefused(recordAudioPermission));
    }
    MicLoudness = MicrophoneLevelMax();
    MicLoudnessinDecibels = MicrophoneLevelMaxDecibels();
    if (!(MicLoudnessinDecibels > static_cast<float>(minimumLoudnessInDecibelsTreshold)))
        return;
    if (!isAnswer) {
        OnMistake.Invoke();
        return;
    }
    if (isCompleted)
        return;
    int old = timesAlreadyBlowUp;
    timesAlreadyBlowUp = old + 1;
    if (old + 1 >= timesNeededToBlowUp) {
        isCompleted = true;
        OnComplete.Invoke();
        return;
    }
    if (old == 0)
        firstTimeBlownUp.Invoke();
    else if (old == 1)
        secondTimeBlownUp.Invoke();
    else
        return;
    isCompleted = true;
    StartRoutine(AllowNextBlowUp(1));
}

void MicrophoneDetection::AppFocused(bool focused)
{
    if (!focused)
        StopMicrophone();
    else if (!_isInitialized)
        InitMic();
}

void MicrophoneDetection::Disabled() { StopMicrophone(); }
void MicrophoneDetection::Destroyed() { StopMicrophone(); }
