#include "app/GameSession.h"

#include <algorithm>
#include <charconv>

#include "app/GameTypes.h"
#include "app/LocalServices.h"
#include "core/GlobalVariables.h"
#include "engine/FileSettings.h"
#include "engine/SceneLoader.h"
#include "platform/Application.h"

GameSession::GameSession(SessionOptions options)
    : options_(std::move(options))
    , resources_(options_.assets)
{
    if (!options_.memorySettings && options_.profile.empty())
        options_.profile = FileSettings::DefaultProfileFolder();
    world_.MakeCurrent();
    services_ = (options_.services ? options_.services : LocalServices::Make)(world_, options_);
    RegisterGameComponents(types_);
    services_->AddTypes(types_);
    if (options_.extraTypes)
        options_.extraTypes(types_);
    settings_ = services_->OpenStore(settingsProblems_);
    if (auto* file = dynamic_cast<FileSettings*>(settings_.get()))
        settingsFile_ = file->File();
    world_.SetTypes(&types_);
    world_.UseServices(services_->For(*settings_, resources_));
    world_.SetSceneBuilder([this](World& world, const std::string& name) -> Result<std::vector<std::unique_ptr<SceneObject>>> {
        SceneLoader loader(world, resources_, types_);
        if (keepSources_)
            loader.KeepSources();
        auto loaded = loader.LoadScene(name);
        if (keepSources_ && loaded.errors.empty()) {
            std::erase_if(sources_, [&world](const auto& entry) { return !world.FindComponent(entry.first); });
            for (auto& source : loaded.sources)
                sources_[source.component->Id()] = std::move(source);
        }
        for (auto& warning : loaded.warnings)
            Log::Error(warning);
        if (!loaded.errors.empty()) {
            for (std::size_t i = 1; i < loaded.errors.size(); ++i)
                Log::Error(loaded.errors[i]);
            return loaded.errors.front();
        }
        return std::move(loaded.roots);
    });
    world_.SetSaveHook([this] { SaveChanges(); });
    for (auto& problem : settingsProblems_)
        Log::Error(problem);
}

const ComponentSource* GameSession::SourceOf(const Component& component) const
{
    auto found = sources_.find(component.Id());
    return found == sources_.end() ? nullptr : &found->second;
}

void GameSession::SaveChanges()
{
    auto* file = dynamic_cast<FileSettings*>(settings_.get());
    // A simulated kill moved the world onto a scratch store: nothing more reaches the file.
    if (!file || &world_.Store() != settings_.get())
        return;
    bool quitting = world_.QuitRequested();
    switch (file->Flush(quitting ? FileSettings::Retry::Now : FileSettings::Retry::AfterNextChange)) {
    case FileSettings::FlushResult::NothingToDo:
        break;
    case FileSettings::FlushResult::Written:
        if (!saveProblem_.empty())
            Log::Info("Progress saved again to " + file->File().string());
        saveProblem_.clear();
        break;
    case FileSettings::FlushResult::Failed:
        ++failedSaves_;
        saveProblem_ = file->LastWriteProblem();
        Log::Error("Progress not saved: " + saveProblem_ + (quitting ? "" : "; it is tried again at the next change"));
        break;
    }
}

GameSession::~GameSession()
{
    // Only the quit notice saves at the end; a session dropped without it is a killed app.
    if (auto* file = dynamic_cast<FileSettings*>(settings_.get()))
        file->Abandon();
    // The components go before the services they may still call.
    world_.Clear();
    services_.reset();
}

bool GameSession::Start()
{
    // Any scene but the start-up one first gets the persistent objects that
    // the start-up scene creates, once; its own start-up sequence never runs
    // because the scene is replaced before its first frame. The progress
    // screen goes on to the start-up scene by itself: loading it here as well
    // would make every persistent object twice.
    const bool leadsToStartUp = options_.startScene == "Splash" || options_.startScene == startUpProgressScene;
    if (options_.withStartUpScene && !leadsToStartUp && !world_.LoadSceneNow("Splash"))
        return false;
    // A level started directly is played as that level, as if chosen in the
    // level selector; what the player has unlocked stays as it is.
    // A number too big for a level is no level: the scene load reports it.
    const std::string& scene = options_.startScene;
    int level = 0;
    if (scene.starts_with("Level") && scene.size() > 5) {
        auto [end, error] = std::from_chars(scene.data() + 5, scene.data() + scene.size(), level);
        if (error == std::errc() && end == scene.data() + scene.size() && level >= 1)
            if (GlobalVariables* state = GlobalVariables::Instance())
                state->currentLevel = level;
    }
    bool loaded = world_.LoadSceneNow(scene);
    // What the start-up stored (a first run's language) goes out before the first frame.
    SaveChanges();
    return loaded;
}

bool GameSession::RunFor(double gameSeconds)
{
    // While the app is in the background game time stands still and the
    // seconds pass on the wall clock, as a script's wait counts them.
    auto clock = [this] { return world_.GameTime() + world_.BackgroundSeconds(); };
    const double realStart = world_.RealTime();
    // A clock that stands still (time scale 0) would make the run endless.
    const double realLimit = std::max(0.0, gameSeconds - clock()) * 10 + 10;
    while (clock() + 1e-9 < gameSeconds && !world_.QuitRequested()) {
        if (world_.RealTime() - realStart > realLimit)
            return false;
        Frame();
    }
    return true;
}
