// Drives the game the way a player does, for tests: a session on a
// temporary profile (or a given one), started on a scene, fed scripts or
// single steps through the same player the headless runner uses:
//
//   Harness h;
//   ASSERT_TRUE(h.Start("Level1")) << h.StartFailure();
//   auto played = h.Play(Script::FromFile(dataFolder / "level1_solution.json"));
//   EXPECT_TRUE(played) << played.Message();
//   EXPECT_EQ(h.Settings().GetInt("LastLevelUnclocked", 1), 2);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "app/LiveReload.h"
#include "script/Script.h"
#include "engine/DeviceState.h"
#include "app/SessionScript.h"
#include "script/ScriptPlayer.h"
#include "engine/MemorySettings.h"

// A new empty folder under the system's temporary folder, removed with
// everything in it when this goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "outwit");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct HarnessOptions {
    std::filesystem::path assets = OUTWIT_SOURCE_ASSETS;
    // Empty: a temporary folder that lives as long as the harness.
    std::filesystem::path profile;
    double frameTime = 1.0 / 60;
    // Sets up the phone of every session before its first scene loads (a
    // fixed clock, say, so that a restart finds the time the test chose).
    std::function<void(DeviceState&)> device = nullptr;
    // Set: every session runs as `outwit --edit` does, with this check of
    // what it reloads, watching the assets folder unless told not to.
    LiveReload::Check edit = nullptr;
    LiveReload::Watch watch = LiveReload::Watch::Folder;
};

class Harness {
public:
    Harness()
        : Harness(HarnessOptions{})
    {
    }
    explicit Harness(HarnessOptions options);
    ~Harness();

    // Starts a session on a scene as `outwit --headless --scene NAME` does.
    // A session that still runs is ended first: after Quit() as it quit,
    // otherwise as a crash (nothing more reaches the profile), so a test
    // that starts again sees exactly what the game saved.
    bool Start(const std::string& scene = "Splash");
    // The error records of a Start that failed.
    const std::string& StartFailure() const { return startFailure_; }
    bool IsRunning() const { return session_ != nullptr; }

    ScriptOutcome Play(const Script& script);
    // One step as it would stand in a script: h.Do(R"({"hold": {"at": "Canvas/Ice", "seconds": 3}})").
    ScriptOutcome Do(std::string_view stepJson);
    ScriptOutcome Tap(std::string_view path);
    ScriptOutcome Tap(Vector2 point);
    ScriptOutcome Drag(std::string_view fromPath, std::string_view toPath, double seconds = 0.25);
    ScriptOutcome Hold(std::string_view path, double seconds);
    ScriptOutcome Wait(double seconds);
    ScriptOutcome Frames(int count);
    ScriptOutcome Back();
    ScriptOutcome Type(std::string_view text);
    // Closing the app: the quit notice, then no more frames.
    void Quit();
    // Ends the run as a crash does: no quit notice, nothing more saved.
    void Kill();

    GameSession& Session() { return *session_; }
    World& GetWorld() { return session_->GetWorld(); }
    const Trace& TraceLog() { return session_->GetWorld().TraceLog(); }
    StoredSettings& Settings() { return session_->GetWorld().Store(); }
    SceneObject* Find(std::string_view path) { return session_->GetWorld().FindByPath(path); }
    // What a test looks at on the screen. Each throws, naming the path, when
    // the object or its component is not there, so the test fails on the spot.
    SceneObject& At(std::string_view path);
    // The object reached by child indexes below a path, as the menus reach their dialogs' labels.
    SceneObject& Below(std::string_view path, const std::vector<std::size_t>& children);
    template<typename T>
    T& On(std::string_view path)
    {
        T* component = At(path).GetComponent<T>();
        if (!component)
            throw std::runtime_error("the object at \"" + std::string(path) + "\" has not the component looked for");
        return *component;
    }
    // Whether the PanelGroup at the path shows.
    bool Shown(std::string_view path);
    // The text of the TextLabel at the path (or below it).
    std::string TextOf(std::string_view path, const std::vector<std::size_t>& children = {});
    const std::filesystem::path& Profile() const { return profile_; }
    // The session's live reload (HarnessOptions::edit), else nullptr.
    LiveReload* Edit() { return edit_.get(); }

private:
    ScriptOutcome Step(const std::string& stepJson, const char* helper);
    void End();

    HarnessOptions options_;
    std::unique_ptr<TemporaryFolder> temporaryProfile_;
    std::filesystem::path profile_;
    // Before the session: it takes the writes of a crashed session's teardown.
    MemorySettings afterCrash_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<LiveReload> edit_;
    bool quit_ = false;
    std::string startFailure_;
};
