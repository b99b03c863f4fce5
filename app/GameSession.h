// One run of the game, shared by the desktop window, the headless runner and
// the tests: the component types, the resources, the player's stored
// settings, the platform's services and the world, wired together.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/SessionServices.h"
#include "engine/ResourceStore.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/ComponentTypes.h"
#include "platform/StoredSettings.h"

// The start-up progress screen, which loads "Splash" when its bar is full.
inline constexpr const char* startUpProgressScene = "Intro";

struct SessionOptions {
    std::filesystem::path assets = OUTWIT_SOURCE_ASSETS;
    // The profile folder; empty means the user's data folder.
    std::filesystem::path profile;
    // Keep settings in memory only (tests that need no files).
    bool memorySettings = false;
    // The platform's services; empty is this machine's (LocalServices).
    ServicesFactory services;
    std::string startScene = "Splash";
    double frameTime = 1.0 / 60;
    // Start-up scene first for its persistent objects; off for a tree that
    // needs none (the peer benchmark).
    bool withStartUpScene = true;
    // Types beyond the game's own, for a benchmark build's components.
    std::function<void(ComponentTypes&)> extraTypes;
};

class GameSession {
public:
    explicit GameSession(SessionOptions options);
    ~GameSession();

    // Loads the start scene; false (with the reason on the log) when it cannot be built.
    bool Start();
    void Frame() { world_.Step(options_.frameTime); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Runs frames until the game's clock (game time, and the wall clock's
    // seconds while the app is in the background) reaches the given seconds
    // or the game quits; false when the clock stood still for ten times as
    // long in real time, as with the time scale at 0.
    bool RunFor(double gameSeconds);
    // Ends the run as closing the app does: the quit notice, then no more frames.
    void Quit() { world_.DeliverQuit(); }

    World& GetWorld() { return world_; }
    StoredSettings& Settings() { return *settings_; }
    ResourceStore& Resources() { return resources_; }
    const ComponentTypes& Types() const { return types_; }
    const SessionOptions& Options() const { return options_; }
    const std::filesystem::path& SettingsFile() const { return settingsFile_; }
    // The platform's services (LocalServices::Of gives this machine's stand-ins).
    SessionServices& Services() { return *services_; }
    // Why the player's progress could not be saved, while that lasts; empty when all is stored.
    const std::string& SaveProblem() const { return saveProblem_; }
    // Saves that failed in this run.
    int FailedSaves() const { return failedSaves_; }
    // Writes what changed now (the world does this at each frame's end, on pause and on quit).
    void SaveChanges();
    // From now on each scene built keeps where its components come from
    // (`outwit --edit`'s inspector); nullptr for one built before or by code.
    void KeepSceneSources() { keepSources_ = true; }
    const ComponentSource* SourceOf(const Component& component) const;

private:
    SessionOptions options_;
    ComponentTypes types_;
    ResourceStore resources_;
    std::filesystem::path settingsFile_;
    std::unique_ptr<StoredSettings> settings_;
    DataErrors settingsProblems_;
    std::string saveProblem_;
    int failedSaves_ = 0;
    bool keepSources_ = false;
    // By component id; those of scenes gone are dropped when the next is built.
    std::unordered_map<std::uint64_t, ComponentSource> sources_;
    World world_;
    std::unique_ptr<SessionServices> services_;
};
