// Playing scripts into a world, one step at a time, each by its row of the
// command table, the frames between run by whoever drives the player.
#include "script/ScriptPlayer.h"

#include "engine/World.h"
#include "script/ScriptReading.h"

namespace {
// Inherits the call operators of the lambdas it is built from, so that std::visit picks the one
// that takes the alternative held.
template<typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template<typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;
}

// Local points are measured from the pivot, so the middle lies (0.5 - pivot) * size away. A 100 by
// 40 object with pivot (0, 0) gives (50, 20); with pivot (0.5, 0.5) it gives (0, 0).
Vector2 CentreOf(const SceneObject& object)
{
    Vector2 size = object.Size();
    Vector2 pivot = object.Pivot();
    return object.LocalToScreen({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

std::string ScriptOutcome::Message() const
{
    std::string text;
    for (auto& failure : failures)
        text += (text.empty() ? "" : "\n") + failure.Describe();
    return text;
}

void ScriptPlayer::Begin(Script script)
{
    // The old coroutine holds references into script_ (the file name, the current step), so it is
    // destroyed before script_ is replaced.
    Drop();
    script_ = std::move(script);
    outcome_ = {};
    currentStep_ = 0;
    task_.emplace(PlaySteps());
    // The first Advance() resumes this handle, which starts PlaySteps; no step has run when Begin
    // returns. killed_ is not reset here, so a script begun after a "kill" fails at its first
    // step.
    waiting_ = task_->Handle();
}

void ScriptPlayer::Drop()
{
    task_.reset();
    waiting_ = {};
}

const ScriptStep* ScriptPlayer::CurrentStep() const
{
    // Between Begin and the first Advance() this already gives step 0; after the last step the
    // index equals the size and the answer is nullptr.
    if (!task_ || currentStep_ >= script_.Steps().size())
        return nullptr;
    return &script_.Steps()[currentStep_];
}

bool ScriptPlayer::Advance()
{
    while (task_ && waiting_) {
        // The handle is cleared before the resume, because the resumed step stores its next one in
        // waiting_ while it runs; clearing it afterwards would lose that.
        std::exchange(waiting_, {}).resume();
        if (task_->Done()) {
            // An exception inside a step ends the script and reaches the driver.
            FrameTask finished = std::move(*task_);
            // Emptied before the result is taken, so Playing() is false even when TakeResult
            // throws.
            task_.reset();
            (void)finished.TakeResult();
            return false;
        }
        // After a quit the step is resumed at once without a frame, and its co_await gives false.
        // A step that asked with evenAfterQuit still gets its frame from the driver.
        if (world_.QuitRequested() && !frameEvenAfterQuit_) {
            frameRan_ = false;
            continue;
        }
        frameRan_ = true;
        return true;
    }
    return false;
}

ScriptOutcome ScriptPlayer::Play(const Script& script, const std::function<void()>& runFrame)
{
    Begin(script);
    while (Advance())
        runFrame();
    return outcome_;
}

FrameTask ScriptPlayer::PlaySteps()
{
    if (!script_.IsValid()) {
        outcome_.failures = script_.Errors();
        co_return std::nullopt;
    }
    const std::string& file = script_.FileName();
    for (currentStep_ = 0; currentStep_ < script_.Steps().size(); ++currentStep_) {
        const ScriptStep& step = script_.Steps()[currentStep_];
        if (killed_) {
            outcome_.failures.push_back({file, step.pointer, "the game was killed: no step runs after \"kill\""});
            break;
        }
        if (step.type->frames == ScriptCommandType::Frames::Run && world_.QuitRequested()) {
            outcome_.failures.push_back(
                {file, step.pointer, "the game has quit: \"" + step.command + "\" needs frames that no longer run"});
            break;
        }
        // Passed over before onStep, so a replay is not told of a step it does not play.
        if (step.type->expectation && !JudgesExpectations())
            continue;
        if (onStep)
            onStep(step);
        ScriptProblem problem = co_await step.type->play(step.value, *this);
        if (problem) {
            outcome_.failures.push_back({file, step.pointer, *problem});
            break;
        }
    }
    outcome_.killed = killed_;
    co_return std::nullopt;
}

InputState& ScriptPlayer::Input() { return world_.Input(); }

FrameTask ScriptPlayer::RunFor(double gameSeconds, std::function<void(double)> beforeFrame)
{
    // While the app is in the background game time stands still and the
    // seconds pass on the wall clock: a wait counts both.
    auto clock = [this] { return world_.GameTime() + world_.BackgroundSeconds(); };
    double start = clock();
    double realStart = world_.RealTime();
    // A clock that stands still (time scale 0) would make a wait endless.
    double realLimit = gameSeconds * 10 + 10;
    // The tolerance absorbs rounding in the summed frame times; without it a sum just short of the
    // goal would cost one more frame.
    while (clock() + 1e-9 < start + gameSeconds) {
        if (world_.RealTime() - realStart > realLimit)
            co_return "game time stands still (time scale " + std::to_string(world_.TimeScale()) + "): "
                + std::to_string(gameSeconds) + " seconds did not pass in " + std::to_string(realLimit) + " seconds of real time";
        if (beforeFrame)
            beforeFrame(clock() - start);
        // A quit during the wait ends it early without a problem; PlaySteps then reports the next
        // step that needs frames.
        bool ran = co_await Frame();
        if (!ran)
            break;
    }
    co_return std::nullopt;
}

ScriptProblem ScriptPlayer::Resolve(const ScriptTarget& target, int finger, Vector2& point)
{
    return std::visit(Overloaded{
                          [&](const ScriptTarget::Here&) -> ScriptProblem {
                              point = world_.Input().FingerPosition(finger);
                              return std::nullopt;
                          },
                          [&](const Vector2& screen) -> ScriptProblem {
                              point = screen;
                              return std::nullopt;
                          },
                          [&](const std::string& path) -> ScriptProblem {
                              SceneObject* object = world_.FindByPath(path);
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

ScriptProblem ScriptPlayer::Find(const std::string& path, SceneObject*& object)
{
    object = world_.FindByPath(path);
    if (!object)
        return "no object at " + Quoted(path);
    return std::nullopt;
}
