// What the recorder sees each frame, and how a gesture becomes the step a
// script writer would choose; anything it cannot say shorter plays as raw
// presses, moves and releases, frame by frame, so the replay ends the same.
#include "app/ScriptRecorder.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <map>
#include <optional>
#include <set>

#include "engine/LocalSteps.h"
#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "level/LevelMenu.h"
#include "platform/Animator.h"
#include "platform/ObjectPath.h"
#include "platform/PanelGroup.h"
#include "platform/Scenes.h"
#include "platform/SolutionReplay.h"
#include "script/ScriptPlayer.h"

using Json = nlohmann::ordered_json;

namespace {
// A press this short that does not move is a tap; longer, a hold.
constexpr double longestTapSeconds = 0.2;
// A drag whose path strays this far (or this share of its length) from the
// line between its ends is played as the moves it made.
constexpr float straightPixels = 12;
constexpr float straightShare = 0.1f;
// After the last move the replay waits as long as the recording went on, and
// this much more, so a state the play reached just as it stopped is reached;
// but no longer than this after the end state came about (the last move, the
// win, the popup): a level maker who waits before stopping records no idle tail.
constexpr double endMarginSeconds = 0.25;
constexpr double settleSeconds = 1.0;

// Waits shorter than this many frames are written as frames.
constexpr long shortestWait = 6;

// A number as a person would write it: 4, not 4.0; 0.2, not 0.20000000298.
Json Number(double value)
{
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return static_cast<long long>(value);
    return value;
}
Json Tidy(double value) { return Number(std::round(value * 10000) / 10000); }
Json Point(Vector2 point) { return Json::array({std::lround(point.x), std::lround(point.y)}); }

std::string OrientationName(int orientation)
{
    const auto& names = EnumNames<DeviceOrientation>::names;
    return orientation >= 0 && orientation < static_cast<int>(std::size(names)) ? names[orientation] : "Unknown";
}

// {"drag": {"from": "A", "to": [1, 2]}}: on one line, spaced as scripts are written by hand.
std::string Written(const Json& json)
{
    std::string text;
    if (json.is_object()) {
        for (auto& [key, value] : json.items())
            text += (text.empty() ? "{" : ", ") + Json(key).dump() + ": " + Written(value);
        return text.empty() ? "{}" : text + "}";
    }
    if (json.is_array()) {
        for (auto& value : json)
            text += (text.empty() ? "[" : ", ") + Written(value);
        return text.empty() ? "[]" : text + "]";
    }
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The steps being written, and the frame the replay has reached with them.
class StepWriter {
public:
    explicit StepWriter(double frameTime)
        : frameTime_(frameTime)
    {
    }
    // A whole number of frames as seconds, a hair short of them so that the
    // replay's clock, a sum of frame times, reaches them on that very frame.
    Json Seconds(long frames) const { return Number(std::floor(static_cast<double>(frames) * frameTime_ * 1e6 + 1e-6) / 1e6); }
    // Runs the frames before the given one, so the next step reaches the game in it.
    void ReachFrame(long frame)
    {
        long frames = frame - next_;
        if (frames <= 0)
            return;
        // A few frames are counted; longer, seconds. A wait counts from the last frame run, and
        // before any, frame 0 (which has no length) runs besides.
        if (frames < shortestWait)
            steps_.push_back({{"frames", frames}});
        else
            steps_.push_back({{"wait", Seconds(ran_ ? frames : frames - 1)}});
        next_ = frame;
        ran_ = true;
    }
    void Add(Json step, long frames)
    {
        // A device state set twice in one frame of the replay would lose the first: a frame goes between.
        if (frames == 0) {
            std::string command = step.begin().key();
            if (auto last = stateFrames_.find(command); last != stateFrames_.end() && last->second == next_)
                ReachFrame(next_ + 1);
            stateFrames_[command] = next_;
        }
        steps_.push_back(std::move(step));
        if (frames > 0) {
            next_ += frames;
            ran_ = true;
        }
    }
    Json& Steps() { return steps_; }

private:
    double frameTime_;
    Json steps_ = Json::array();
    long next_ = 0;  // the frame the next step reaches
    bool ran_ = false;
    std::map<std::string, long> stateFrames_;  // the frame each device state was last set for
};

Json FingerTarget(Vector2 point, int finger, const std::string& named = {})
{
    Json at = named.empty() ? Point(point) : Json(named);
    if (finger == 0)
        return at;
    return {{"at", at}, {"finger", finger}};
}
}

ScriptRecorder::ScriptRecorder(World& world, double frameTime)
    : world_(world)
    , frameTime_(frameTime)
    , startScene_(world.ActiveSceneName())
{
    // The replay starts on a fresh device: a state that differs from it is a step at the start.
    InputState fresh;
    acceleration_ = fresh.Acceleration();
    orientation_ = static_cast<int>(fresh.Orientation());
    battery_ = DeviceState{}.batteryLevel;
    if (auto* menu = Menu(); menu && menu->winPanelAnimation)
        playedBefore_ = menu->winPanelAnimation->PlayedStates().size();
    hook_ = world.AddFrameHook([this](double) { Watch(); });
}

void ScriptRecorder::Add(long frame, std::string step, int frames)
{
    Move move;
    move.frame = frame;
    move.step = std::move(step);
    move.frames = frames;
    moves_.push_back(std::move(move));
}

void ScriptRecorder::Watch()
{
    World& world = world_;
    // "Show me" plays a solution into the same input, and none of it is the player's; once it
    // is over the level starts afresh, and the recording with it.
    if (SolutionReplay* replay = Replay(); replay && replay->Showing()) {
        replaying_ = true;
        return;
    }
    if (std::exchange(replaying_, false))
        StartOver();
    // The clock a script's waits count: game time, and the wall clock's seconds in the background.
    double clock = world.GameTime() + world.BackgroundSeconds();
    if (!started_) {
        started_ = true;
        origin_ = clock;
    }
    long frame = std::lround((clock - origin_) / frameTime_);
    frame_ = frame;
    // What the frames before this one reached, and since when.
    if (auto state = EndState(); state != endState_) {
        endState_ = std::move(state);
        endStateSince_ = std::max(0L, frame - 1);
    }

    // Device states take effect at once and run no frame.
    Vector3 acceleration = world.Input().Acceleration();
    if (acceleration.x != acceleration_.x || acceleration.y != acceleration_.y || acceleration.z != acceleration_.z)
        Add(frame, Json{{"accelerometer", {Tidy(acceleration.x), Tidy(acceleration.y), Tidy(acceleration.z)}}}.dump(), 0);
    acceleration_ = acceleration;
    int orientation = static_cast<int>(world.Input().Orientation());
    if (orientation != orientation_)
        Add(frame, Json{{"orientation", OrientationName(orientation)}}.dump(), 0);
    orientation_ = orientation;
    float microphone = world.Microphone().SimulatedLevel();
    if (microphone != microphone_)
        Add(frame, Json{{"microphone", Tidy(microphone)}}.dump(), 0);
    microphone_ = microphone;
    float battery = world.Device().batteryLevel;
    if (battery != battery_)
        Add(frame, Json{{"battery", Tidy(battery)}}.dump(), 0);
    battery_ = battery;
    long long clockOffset = world.Device().clockOffsetSeconds;
    if (clockOffset != clockOffset_)
        Add(frame, Json{{"clock", clockOffset}}.dump(), 0);
    clockOffset_ = clockOffset;
    if (auto* steps = dynamic_cast<LocalSteps*>(&world.Steps())) {
        if (steps->Walked() != walked_)
            Add(frame, Json{{"walk", steps->Walked() - walked_}}.dump(), 1);
        walked_ = steps->Walked();
    }

    // The app's notices reach the game in this frame, before its input.
    bool away = world.IsInBackground();
    for (auto& notice : world.Device().QueuedNotices()) {
        if (notice.kind == DeviceState::Notice::Kind::Pause) {
            Add(frame, notice.value ? R"({"pause": true})" : R"({"resume": true})", 1);
            away = notice.value;
        } else {
            Add(frame, Json{{"focus", notice.value}}.dump(), 1);
        }
    }
    // In the background the frame samples no input: what is queued waits for the return.
    if (away)
        return;
    const InputState& input = world.Input();
    if (input.BackKeyQueued())
        Add(frame, R"({"back": true})", 1);
    if (!input.QueuedText().empty())
        Add(frame, Json{{"type", input.QueuedText()}}.dump(), 1);
    if (input.QueuedBackspaces() > 0)
        Add(frame, Json{{"backspace", input.QueuedBackspaces()}}.dump(), 1);
    if (input.EnterQueued())
        Add(frame, R"({"enter": true})", 1);
    for (const PointerAction& action : input.QueuedActions()) {
        Move move;
        move.frame = frame;
        move.isFinger = true;
        move.finger.action = action;
        if (action.kind == PointerAction::Kind::Press) {
            // Aimed at by name when the middle of what the finger reached reaches it too.
            PointerDispatch::Targets reached = world.Pointers().TargetsAt(action.position);
            move.finger.targets = reached;
            SceneObject* object = reached.pressed ? reached.pressed : reached.dragged;
            if (object && object->ActiveInHierarchy()) {
                PointerDispatch::Targets middle = world.Pointers().TargetsAt(CentreOf(*object));
                std::string path = ObjectPath(*object);
                if (middle.pressed == reached.pressed && middle.dragged == reached.dragged && world.FindByPath(path) == object)
                    move.finger.named = path;
            }
        }
        moves_.push_back(std::move(move));
    }
}

void ScriptRecorder::StartOver()
{
    moves_.clear();
    started_ = false;
    endState_.clear();
    endStateSince_ = 0;
    LevelMenu* menu = Menu();
    playedBefore_ = menu && menu->winPanelAnimation ? menu->winPanelAnimation->PlayedStates().size() : 0;
}

SolutionReplay* ScriptRecorder::Replay() const
{
    if (SceneObject* object = world_.FindObject(replayObject_))
        for (auto& component : object->Components())
            if (auto* replay = dynamic_cast<SolutionReplay*>(component.get()))
                return replay;
    SolutionReplay* replay = Replays::Find();
    auto* component = dynamic_cast<Component*>(replay);
    replayObject_ = component ? component->Object().Id() : 0;
    return replay;
}

LevelMenu* ScriptRecorder::Menu() const
{
    if (SceneObject* object = world_.FindObject(menuObject_))
        if (auto* menu = object->GetComponent<LevelMenu>())
            return menu;
    auto* menu = Scenes::FindFirst<LevelMenu>();
    menuObject_ = menu ? menu->Object().Id() : 0;
    return menu;
}

std::vector<std::string> ScriptRecorder::EndState() const
{
    // What the play reached, as the tests judge it.
    std::vector<std::string> state{Written(Json{{"expect", {{"scene", world_.ActiveSceneName()}}}})};
    LevelMenu* menu = Menu();
    if (!menu || !menu->winPanelAnimation)
        return state;
    const auto& played = menu->winPanelAnimation->PlayedStates();
    std::string holder = ObjectPath(menu->winPanelAnimation->Object());
    std::size_t since = played.size() >= playedBefore_ ? playedBefore_ : 0;
    for (const char* animation : {"WinAnimation", "LoseAnimation"})
        if (std::find(played.begin() + static_cast<std::ptrdiff_t>(since), played.end(), animation) != played.end())
            state.push_back(Written(Json{{"expect", {{"played", holder}, {"state", animation}}}}));
    if (menu->levelComplete && menu->levelComplete->Object().ActiveInHierarchy() && menu->levelComplete->IsShown())
        state.push_back(Written(Json{{"expect", {{"shown", ObjectPath(menu->levelComplete->Object())}, {"is", true}}}}));
    return state;
}

int ScriptRecorder::Moves() const
{
    int count = 0;
    int down = 0;
    for (auto& move : moves_) {
        if (!move.isFinger) {
            ++count;
        } else if (move.finger.action.kind == PointerAction::Kind::Press) {
            count += down == 0 ? 1 : 0;
            ++down;
        } else if (move.finger.action.kind != PointerAction::Kind::Move) {
            down = std::max(0, down - 1);
        }
    }
    return count;
}

std::string ScriptRecorder::ScriptText() const
{
    StepWriter writer(frameTime_);
    const long tapFrames = std::lround(longestTapSeconds / frameTime_);
    const float dragThreshold = world_.Configuration().dragThreshold;
    // Where each finger is as the replay has put it, for a release "where the finger is".
    std::map<int, Vector2> placed;

    // Whether the finger that goes down at moves_[index] moves past the drag threshold before it is up.
    auto strays = [&](std::size_t index) {
        const PointerAction& press = moves_[index].finger.action;
        for (std::size_t i = index + 1; i < moves_.size(); ++i) {
            const PointerAction& action = moves_[i].finger.action;
            if (!moves_[i].isFinger || action.finger != press.finger)
                continue;
            if ((action.position - press.position).Length() >= dragThreshold)
                return true;
            if (action.kind != PointerAction::Kind::Move)
                return false;
        }
        return false;
    };
    // A finger that moves on from its press is pressed where it was, not at the middle of what it
    // reached: the moves that follow are points, and a jump between them would be a stroke of its own.
    auto writeRaw = [&](const Finger& finger, long frame, bool nextIsSameFingerMove, bool aimByName) {
        const PointerAction& action = finger.action;
        if (action.kind == PointerAction::Kind::Cancel) {
            placed.erase(action.finger);
            return;
        }
        // Of several moves of a finger in one frame only the last reaches the game.
        if (action.kind == PointerAction::Kind::Move && nextIsSameFingerMove)
            return;
        writer.ReachFrame(frame);
        if (action.kind == PointerAction::Kind::Press) {
            writer.Add({{"press", FingerTarget(action.position, action.finger, aimByName ? finger.named : std::string())}}, 1);
            placed[action.finger] = action.position;
        } else if (action.kind == PointerAction::Kind::Move) {
            writer.Add({{"move", FingerTarget(action.position, action.finger)}}, 1);
            placed[action.finger] = action.position;
        } else {
            auto at = placed.find(action.finger);
            bool there = at != placed.end() && std::lround(at->second.x) == std::lround(action.position.x)
                && std::lround(at->second.y) == std::lround(action.position.y);
            Json where = there ? Json(true) : Point(action.position);
            if (action.finger != 0)
                where = there ? Json{{"finger", action.finger}} : Json{{"at", Point(action.position)}, {"finger", action.finger}};
            writer.Add({{"release", where}}, 1);
            placed.erase(action.finger);
        }
    };

    // One finger, down and up with nothing else in between: a tap, a hold or a straight drag.
    auto writeOneFinger = [&](const std::vector<const Move*>& gesture) -> bool {
        const Finger& press = gesture.front()->finger;
        const Move& last = *gesture.back();
        if (press.action.finger != 0 || last.finger.action.kind != PointerAction::Kind::Release)
            return false;
        Vector2 from = press.action.position;
        Vector2 to = last.finger.action.position;
        float farthest = 0;
        for (auto* move : gesture)
            farthest = std::max(farthest, (move->finger.action.position - from).Length());
        long held = last.frame - gesture.front()->frame;
        Json at = press.named.empty() ? Point(from) : Json(press.named);
        writer.ReachFrame(gesture.front()->frame);
        if (farthest < dragThreshold) {
            if (held <= tapFrames)
                writer.Add({{"tap", at}}, 2);
            else
                writer.Add({{"hold", {{"at", at}, {"seconds", writer.Seconds(held - 1)}}}}, held + 1);
            return true;
        }
        Vector2 chord = to - from;
        float length = chord.Length();
        if (length < dragThreshold)
            return false;
        float tolerance = std::max(straightPixels, straightShare * length);
        float reached = 0;
        for (auto* move : gesture) {
            Vector2 offset = move->finger.action.position - from;
            float along = Dot(offset, chord) / length;
            if (std::abs(Cross(chord, offset)) / length > tolerance || along < reached - tolerance || along > length + tolerance)
                return false;
            reached = std::max(reached, along);
        }
        long moving = std::max(1L, held - 1);
        writer.Add({{"drag", {{"from", at}, {"to", Point(to)}, {"seconds", writer.Seconds(moving)}}}}, moving + 2);
        return true;
    };

    // Fingers 0 and 1 down together, as the window's mirrored second finger makes them: a pinch
    // about their middle, when fingers side by side there reach what they reached.
    auto writePinch = [&](const std::vector<const Move*>& gesture) -> bool {
        std::map<int, Vector2> at;
        std::map<int, PointerDispatch::Targets> reached;
        std::optional<std::pair<Vector2, Vector2>> start, end;
        for (auto* move : gesture) {
            const PointerAction& action = move->finger.action;
            if (action.finger > 1 || action.kind == PointerAction::Kind::Cancel)
                return false;
            if (action.kind == PointerAction::Kind::Release) {
                if (!end && at.size() == 2)
                    end = std::pair{at[0], at[1]};
                at.erase(action.finger);
                continue;
            }
            at[action.finger] = action.position;
            if (action.kind == PointerAction::Kind::Press)
                reached[action.finger] = move->finger.targets;
            if (at.size() == 2 && !start)
                start = std::pair{at[0], at[1]};
        }
        if (!start || !end)
            return false;
        Vector2 centre = (start->first + start->second) * 0.5f;
        float from = std::round((start->first - start->second).Length());
        float to = std::round((end->first - end->second).Length());
        if (from < 1 || to < 1)
            return false;
        PointerDispatch& pointers = world_.Pointers();
        auto targets = [&](const PointerDispatch::Targets& t) { return std::pair{t.pressed, t.dragged}; };
        std::multiset<std::pair<SceneObject*, SceneObject*>> real{targets(reached[0]), targets(reached[1])};
        std::multiset<std::pair<SceneObject*, SceneObject*>> sideBySide{
            targets(pointers.TargetsAt(centre - Vector2{from / 2, 0})),
            targets(pointers.TargetsAt(centre + Vector2{from / 2, 0}))};
        if (real != sideBySide)
            return false;
        long held = gesture.back()->frame - gesture.front()->frame;
        long moving = std::max(1L, held - 1);
        writer.ReachFrame(gesture.front()->frame);
        writer.Add(
            {{"pinch",
                {{"center", Point(centre)}, {"from", Number(from)}, {"to", Number(to)}, {"seconds", writer.Seconds(moving)}}}},
            moving + 2);
        return true;
    };

    for (std::size_t i = 0; i < moves_.size();) {
        const Move& move = moves_[i];
        if (!move.isFinger) {
            writer.ReachFrame(move.frame);
            writer.Add(Json::parse(move.step), move.frames);
            ++i;
            continue;
        }
        // A gesture: from a finger going down with none down, to the last one up.
        std::vector<const Move*> gesture;
        std::set<int> down;
        bool others = false;
        std::size_t end = i;
        for (; end < moves_.size(); ++end) {
            const Move& each = moves_[end];
            if (!each.isFinger) {
                others = true;
                continue;
            }
            gesture.push_back(&each);
            if (each.finger.action.kind == PointerAction::Kind::Press)
                down.insert(each.finger.action.finger);
            else if (each.finger.action.kind != PointerAction::Kind::Move)
                down.erase(each.finger.action.finger);
            if (down.empty())
                break;
        }
        bool whole = end < moves_.size() && gesture.front()->finger.action.kind == PointerAction::Kind::Press && !others;
        std::set<int> fingers;
        for (auto* each : gesture)
            fingers.insert(each->finger.action.finger);
        if (whole && fingers.size() == 1 && writeOneFinger(gesture)) {
            i = end + 1;
            continue;
        }
        if (whole && fingers == std::set<int>{0, 1} && writePinch(gesture)) {
            i = end + 1;
            continue;
        }
        // Anything else, one raw step a finger's action, with the other moves where they fell.
        bool nextIsSameFingerMove = i + 1 < moves_.size() && moves_[i + 1].isFinger && moves_[i + 1].frame == move.frame
            && moves_[i + 1].finger.action.kind == PointerAction::Kind::Move
            && moves_[i + 1].finger.action.finger == move.finger.action.finger
            && move.finger.action.kind == PointerAction::Kind::Move;
        writeRaw(
            move.finger, move.frame, nextIsSameFingerMove, move.finger.action.kind == PointerAction::Kind::Press && !strays(i));
        ++i;
    }
    long ended = moves_.empty() ? 0 : moves_.back().frame;
    if (EndState() == endState_)
        ended = std::max(ended, endStateSince_);
    else
        ended = frame_;
    writer.ReachFrame(
        std::min(ended + std::lround(settleSeconds / frameTime_), frame_ + std::lround(endMarginSeconds / frameTime_)));

    Json& steps = writer.Steps();
    for (auto& expectation : EndState())
        steps.push_back(Json::parse(expectation));
    std::string description
        = "Recorded in the window on " + startScene_ + ": outwit --headless --scene " + startScene_ + " --script FILE plays it";
    std::string text = "{\n  \"description\": " + Json(description).dump() + ",\n  \"steps\": [\n";
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += "    " + Written(steps[i]) + (i + 1 < steps.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

bool ScriptRecorder::Write(const std::filesystem::path& file, std::string& problem) const
{
    std::string text = ScriptText();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        problem = "cannot open " + file.string() + " to write";
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        problem = "cannot write all of " + file.string();
        return false;
    }
    return true;
}
