// `outwit --edit`: when a file of the assets folder changes, the shown scene
// is built again in place (same language, profile and level, its objects at
// their start), or, when the files no longer load, their errors are kept for
// the driver to show over the last good picture while the game runs on.
// Nothing of it exists in a run without --edit.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetWatcher.h"
#include "engine/FrameHook.h"
#include "platform/Result.h"

class GameSession;

class LiveReload {
public:
    // The errors the files of a scene would give (as `outwit check` lists
    // them); empty when it loads. The desktop build's is app/check's.
    using Check = std::function<DataErrors(const std::filesystem::path& assets, const std::string& scene)>;
    // Nothing watches the folder with Watch::Nothing: only Reload() reloads.
    enum class Watch { Folder, Nothing };
    // Changes come in bursts (a generator writing every picture, an editor's
    // save in three steps): the reload waits until the folder is this quiet.
    static constexpr double quietSeconds = 0.05;

    LiveReload(GameSession& session, Check check, Watch watch = Watch::Folder,
        AssetWatcher::Method method = AssetWatcher::Method::Notify);
    ~LiveReload();
    LiveReload(const LiveReload&) = delete;
    LiveReload& operator=(const LiveReload&) = delete;

    // Checks the shown scene's files now and, when they load, builds it
    // again at the end of the coming frame (at once outside a frame does
    // not exist: scene changes happen at a frame's end). Changes seen so
    // far are taken as done.
    void Reload();
    // What the latest reload found wrong; empty once the files load again.
    const DataErrors& Errors() const { return errors_; }
    // Reloads that rebuilt the scene so far; a driver redraws when it moves.
    int Reloads() const { return reloads_; }
    // Checks made so far, each of which may have changed Errors().
    int Checks() const { return checks_; }
    // When the change that the latest reload answers was first seen; empty
    // before any. The window says how long it took to show.
    std::optional<std::chrono::steady_clock::time_point> ChangeSeen() const { return changeSeen_; }
    const AssetWatcher* Watcher() const { return watcher_.get(); }

private:
    void Poll();

    GameSession& session_;
    Check check_;
    std::unique_ptr<AssetWatcher> watcher_;
    FrameHook hook_;
    DataErrors errors_;
    int reloads_ = 0;
    int checks_ = 0;
    bool checkedAtStart_ = false;
    // The first change not reloaded yet, and the latest one.
    std::optional<std::chrono::steady_clock::time_point> pendingSince_;
    std::chrono::steady_clock::time_point lastChange_;
    std::optional<std::chrono::steady_clock::time_point> changeSeen_;
};
