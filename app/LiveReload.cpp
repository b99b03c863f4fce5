#include "app/LiveReload.h"

#include "app/GameSession.h"
#include "core/LocalizationManager.h"
#include "engine/World.h"
#include "platform/Application.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point moment) { return std::chrono::duration<double>(moment.time_since_epoch()).count(); }

// The start-up scene makes the run's single instances; building it again
// would make them twice.
bool IsStartUpScene(const std::string& scene) { return scene == "Splash" || scene == startUpProgressScene; }
}

LiveReload::LiveReload(GameSession& session, Check check, Watch watch, AssetWatcher::Method method)
    : session_(session)
    , check_(std::move(check))
{
    // The inspector shows the components' settings as their files write them.
    session_.KeepSceneSources();
    if (watch == Watch::Folder) {
        watcher_ = std::make_unique<AssetWatcher>(session_.Options().assets, method);
        Log::Info(std::string("Edit mode: watching ") + session_.Options().assets.string()
            + (watcher_->InUse() == AssetWatcher::Method::Notify ? "" : " (by looking at its files 4 times a second)"));
        hook_ = session_.GetWorld().AddFrameHook([this](double) { Poll(); });
    }
}

LiveReload::~LiveReload() = default;

void LiveReload::Poll()
{
    // The files as they stand are checked in the first frame: what is wrong
    // shows at once, and the first change is answered as fast as the later ones.
    if (!checkedAtStart_) {
        checkedAtStart_ = true;
        if (check_)
            errors_ = check_(session_.Options().assets, session_.GetWorld().ActiveSceneName());
        ++checks_;
        for (auto& error : errors_)
            Log::Error(error.Describe());
    }
    Clock::time_point now = Clock::now();
    if (!watcher_->Changes(Seconds(now)).empty()) {
        if (!pendingSince_)
            pendingSince_ = now;
        lastChange_ = now;
    }
    if (pendingSince_ && std::chrono::duration<double>(now - lastChange_).count() >= quietSeconds)
        Reload();
}

void LiveReload::Reload()
{
    // What was seen so far is answered by this reload.
    if (watcher_)
        (void)watcher_->Changes(Seconds(Clock::now()));
    changeSeen_ = pendingSince_ ? *pendingSince_ : Clock::now();
    pendingSince_.reset();

    World& world = session_.GetWorld();
    const std::string scene = world.ActiveSceneName();
    errors_ = check_ ? check_(session_.Options().assets, scene) : DataErrors{};
    ++checks_;
    if (!errors_.empty()) {
        for (auto& error : errors_)
            Log::Error(error.Describe());
        Log::Error("Reload of \"" + scene + "\" refused: " + std::to_string(errors_.size())
            + (errors_.size() == 1 ? " error" : " errors") + "; the last good scene stays");
        return;
    }
    session_.Resources().Forget();
    if (LocalizationManager* texts = LocalizationManager::Instance(); texts && !texts->LoadedLanguage().empty())
        texts->LoadLocalizedText(texts->LoadedLanguage());
    if (IsStartUpScene(scene)) {
        Log::Info("The start-up scene \"" + scene + "\" is built again at the next start");
        return;
    }
    world.RequestSceneLoad(scene);
    ++reloads_;
    Log::Info("Reloading \"" + scene + "\"");
}
