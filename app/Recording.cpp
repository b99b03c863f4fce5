// Starting and stopping a recording in a session, and where it goes.
#include "app/Recording.h"

#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "app/SessionScript.h"
#include "engine/LocalAnalytics.h"
#include "engine/MemorySettings.h"

Recording::Recording(GameSession& session, MemorySettings& scratch, std::filesystem::path file, Start start)
    : session_(session)
    , file_(std::move(file))
{
    World& world = session.GetWorld();
    if (&world.Store() != &scratch)
        CutOffStore(session, scratch);
    if (auto* local = LocalServices::Of(session))
        local->Analytics().StopLog();
    // Between frames: the next frame is the scene's first, as a headless run's frame 0 is.
    if (start == Start::Scene && !world.ActiveSceneName().empty())
        world.LoadSceneNow(world.ActiveSceneName());
    recorder_ = std::make_unique<ScriptRecorder>(world, session.Options().frameTime);
}

void Recording::StartOver()
{
    recorder_.reset();
    recorder_ = std::make_unique<ScriptRecorder>(session_.GetWorld(), session_.Options().frameTime);
}

bool Recording::Stop(std::string& problem) { return recorder_->Write(file_, problem); }

std::filesystem::path RecordingFileFor(const std::string& scene, const std::string& timeStamp)
{
    return std::filesystem::path((scene.empty() ? std::string("recording") : scene) + "-" + timeStamp + ".json");
}
