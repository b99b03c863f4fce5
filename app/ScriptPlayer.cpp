// Playing scripts into a game session, one step at a time, each by its row of
// the command table.
#include "app/ScriptPlayer.h"

#include "app/GameSession.h"
#include "app/Script.h"
#include "app/ScriptReading.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"

namespace {
// Gathers the call operators of several lambdas in one object, so that std::visit can pick the one
// matching the type a variant holds. An alternative without a matching lambda stops the build.
template<typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template<typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;
}

// The offset is measured from the pivot: a 200 by 100 object with pivot (0, 0) gives the local
// point (100, 50), while pivot (0.5, 0.5) gives (0, 0) at any size.
Vector2 CentreOf(const SceneObject& object)
{
    Vector2 size = object.Size();
    Vector2 pivot = object.Pivot();
    return object.LocalToScreen({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

std::string ScriptOutcome::Message() const
{
    std::string text;
    // The line break goes in before every failure but the first, so the text has none at its end,
    // and no failures give an empty text.
    for (auto& failure : failures)
        text += (text.empty() ? "" : "\n") + failure.Describe();
    return text;
}

ScriptOutcome ScriptPlayer::Play(const Script& script)
{
    ScriptOutcome outcome;
    if (!script.IsValid()) {
        outcome.failures = script.Errors();
        return outcome;
    }
    for (auto& step : script.Steps()) {
        const std::string& file = script.FileName();
        // The flag belongs to the player, not to this call: once set, a later Play with the same
        // player fails at its first step. A "kill" as the last step is no failure, because the
        // check comes before a step and not after it.
        if (killed_) {
            outcome.failures.push_back({file, step.pointer, "the game was killed: no step runs after \"kill\""});
            break;
        }
        // Only steps marked as running frames are refused after a quit; the others are still
        // played.
        if (step.type->frames == ScriptCommandType::Frames::Run && GetWorld().QuitRequested()) {
            outcome.failures.push_back(
                {file, step.pointer, "the game has quit: \"" + step.command + "\" needs frames that no longer run"});
            break;
        }
        if (auto problem = step.type->play(step.value, *this)) {
            outcome.failures.push_back({file, step.pointer, *problem});
            break;
        }
    }
    outcome.killed = killed_;
    return outcome;
}

World& ScriptPlayer::GetWorld() { return session_.GetWorld(); }

InputState& ScriptPlayer::Input() { return session_.GetWorld().Input(); }

double ScriptPlayer::FrameTime() const { return session_.Options().frameTime; }

bool ScriptPlayer::Frame()
{
    World& world = session_.GetWorld();
    // The check comes before the frame, so the frame in which the quit is requested still returns
    // true and the next call returns false.
    if (world.QuitRequested())
        return false;
    session_.Frame();
    return true;
}

ScriptProblem ScriptPlayer::RunFor(double gameSeconds, const std::function<void(double)>& beforeFrame)
{
    World& world = session_.GetWorld();
    // While the app is in the background game time stands still and the
    // seconds pass on the wall clock: a wait counts both.
    auto clock = [&world] { return world.GameTime() + world.BackgroundSeconds(); };
    double start = clock();
    // The limit is in real seconds: a wait of 5 may take up to 60. The fixed 10 leaves room for
    // very short waits.
    double realStart = world.RealTime();
    // A clock that stands still (time scale 0) would make a wait endless.
    double realLimit = gameSeconds * 10 + 10;
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many. A wait of 0 seconds runs no frame.
    while (clock() + 1e-9 < start + gameSeconds) {
        if (world.RealTime() - realStart > realLimit)
            return "game time stands still (time scale " + std::to_string(world.TimeScale()) + "): " + std::to_string(gameSeconds)
                + " seconds did not pass in " + std::to_string(realLimit) + " seconds of real time";
        if (beforeFrame)
            beforeFrame(clock() - start);
        // A quit ends the wait without a problem; it is Play that refuses the next step needing
        // frames.
        if (!Frame())
            break;
    }
    return std::nullopt;
}

// The point is written only on success. The finger matters only for a target that means "here"; an
// object's place is looked up at the time of the call, so one that moved is met where it is now.
ScriptProblem ScriptPlayer::Resolve(const ScriptTarget& target, int finger, Vector2& point)
{
    World& world = session_.GetWorld();
    return std::visit(Overloaded{
                          [&](const ScriptTarget::Here&) -> ScriptProblem {
                              point = world.Input().FingerPosition(finger);
                              return std::nullopt;
                          },
                          [&](const Vector2& screen) -> ScriptProblem {
                              point = screen;
                              return std::nullopt;
                          },
                          [&](const std::string& path) -> ScriptProblem {
                              SceneObject* object = world.FindByPath(path);
                              if (!object)
                                  return "no object at " + Quoted(path);
                              if (!object->ActiveInHierarchy())
                                  return "the object at " + Quoted(path) + " is not active";
                              point = CentreOf(*object);
                              return std::nullopt;
                          },
                      },
        target.where);
}

// On failure the caller's pointer has been set to null, not left as it was.
ScriptProblem ScriptPlayer::Find(const std::string& path, SceneObject*& object)
{
    object = session_.GetWorld().FindByPath(path);
    if (!object)
        return "no object at " + Quoted(path);
    return std::nullopt;
}

void CutOffStore(GameSession& session, MemorySettings& scratch)
{
    World& world = session.GetWorld();
    // The values are copied over before the switch, so that reads after it still find them. A
    // store of another type leaves the scratch copy with what it already held.
    if (auto* memory = dynamic_cast<MemorySettings*>(&world.Store()))
        scratch.Replace(memory->Values());
    world.SetStore(&scratch);
}
