#include "app/GameSession.h"

#include "app/GameTypes.h"
#include "app/LocalServices.h"
#include "core/GlobalVariables.h"
#include "engine/FileSettings.h"
#include "engine/MemorySettings.h"
#include "engine/SceneLoader.h"
#include "platform/Application.h"

GameSession::GameSession(SessionOptions options) : options_(std::move(options)), resources_(options_.assets)
{
    RegisterAllComponents(types_);
    if (options_.extraTypes)
        options_.extraTypes(types_);
    if (options_.memorySettings) {
        settings_ = std::make_unique<MemorySettings>();
    } else {
        if (options_.profile.empty())
            options_.profile = FileSettings::DefaultProfileFolder();
        settingsFile_ = options_.profile / FileSettings::fileName;
        settings_ = FileSettings::Open(settingsFile_, &settingsReport_);
    }
    world_.MakeCurrent();
    world_.SetTypes(&types_);
    world_.SetStore(settings_.get());
    world_.SetResources(&resources_);
    services_ = std::make_unique<LocalServices>(world_, *settings_, options_.memorySettings ? std::filesystem::path{} : options_.profile);
    world_.SetSceneBuilder([this](World& world, const std::string& name) -> Result<std::vector<std::unique_ptr<SceneObject>>> {
        SceneLoader loader(world, resources_, types_);
        auto loaded = loader.LoadScene(name);
        for (auto& warning : loaded.warnings)
            Log::Error(warning.Describe());
        if (!loaded.errors.empty()) {
            for (std::size_t i = 1; i < loaded.errors.size(); ++i)
                Log::Error(loaded.errors[i].Describe());
            return loaded.errors.front();
        }
        return std::move(loaded.roots);
    });
    if (!settingsReport_.empty())
        Log::Error(settingsReport_);
}

GameSession::~GameSession()
{
    // The components go before the services they may still call.
    world_.Clear();
    services_.reset();
}

LocalServices& GameSession::Services() { return *services_; }

bool GameSession::Start()
{
    // Any scene but the start-up one first gets the persistent objects that
    // the start-up scene creates, once; its own start-up sequence never runs
    // because the scene is replaced before its first frame.
    if (options_.withStartUpScene && options_.startScene != "Splash" && !world_.LoadSceneNow("Splash"))
        return false;
    // A level started directly is played as that level, as if chosen in the
    // level selector; what the player has unlocked stays as it is.
    const std::string& scene = options_.startScene;
    if (scene.starts_with("Level") && scene.size() > 5 && scene.find_first_not_of("0123456789", 5) == std::string::npos)
        if (GlobalVariables* state = GlobalVariables::Instance())
            state->currentLevel = std::stoi(scene.substr(5));
    return world_.LoadSceneNow(scene);
}

void GameSession::RunFor(double gameSeconds)
{
    while (world_.GameTime() + 1e-9 < gameSeconds && !world_.QuitRequested())
        Frame();
}
