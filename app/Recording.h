// A recording made in a running session, as the window makes one: the scene
// shown starts over (the replay starts on it fresh), the session stops
// storing anything for the rest of the run (what is played for a script is
// nobody's progress), and stopping writes the script and nothing else.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/ScriptRecorder.h"

class GameSession;
class MemorySettings;

class Recording {
public:
    // Scene: the scene shown loads again first; AsItIs: the run has not begun (--record).
    enum class Start { Scene, AsItIs };
    // scratch takes the session's settings from now on; it must outlive the session.
    Recording(GameSession& session, MemorySettings& scratch, std::filesystem::path file, Start start);

    // The scene was built again (a live reload): what was recorded on the
    // old one is dropped, and the recording goes on from the new one's start.
    void StartOver();
    // Writes the script; false with the reason when it cannot.
    bool Stop(std::string& problem);
    const std::filesystem::path& File() const { return file_; }
    const ScriptRecorder& Recorder() const { return *recorder_; }

private:
    GameSession& session_;
    std::filesystem::path file_;
    std::unique_ptr<ScriptRecorder> recorder_;
};

// Where a recording started by key goes without --record: "<scene>-<time>.json" in the current folder.
std::filesystem::path RecordingFileFor(const std::string& scene, const std::string& timeStamp);
