/*
 * Runs one GameSession at a time on a profile folder that stays the same from start to start, so a
 * later session reads what an earlier one stored. Start ends the session before it, builds a new
 * one with its ScriptPlayer and then loads the scene. The input helpers turn their arguments into
 * a script of one step, which Play hands to that player. How a run ended decides in End whether
 * its teardown may still write to the profile.
 */
#include "app/Harness.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

TemporaryFolder::TemporaryFolder(std::string_view prefix)
{
    // mkdtemp writes the name it chose over the six X's in place, so the pattern must be a
    // writable string and holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error_code, remove_all reports a file system failure instead of throwing, which a
    // destructor must not do.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

Harness::Harness(HarnessOptions options)
    : options_(std::move(options))
{
    if (options_.profile.empty()) {
        temporaryProfile_ = std::make_unique<TemporaryFolder>("outwit-profile");
        profile_ = temporaryProfile_->Path();
    } else {
        profile_ = options_.profile;
    }
}

Harness::~Harness() { End(); }

void Harness::End()
{
    if (!session_)
        return;
    bool quit = quit_ || session_->GetWorld().QuitRequested();
    // A kill wins over a quit, and a run that is dropped without a quit counts as a crash too. The
    // store is cut off before the resets below, so that nothing the teardown writes reaches the
    // profile.
    if (player_->Killed() || !quit)
        CutOffStore(*session_, afterCrash_);
    // The live reload and the player were built on the session and its world, so they go before
    // it.
    edit_.reset();
    player_.reset();
    session_.reset();
}

bool Harness::Start(const std::string& scene)
{
    End();
    quit_ = false;
    startFailure_.clear();
    SessionOptions sessionOptions;
    sessionOptions.assets = options_.assets;
    sessionOptions.profile = profile_;
    sessionOptions.startScene = scene;
    sessionOptions.frameTime = options_.frameTime;
    session_ = std::make_unique<GameSession>(sessionOptions);
    player_ = std::make_unique<ScriptPlayer>(session_->GetWorld(), options_.frameTime);
    if (options_.device)
        options_.device(session_->GetWorld().Device());
    if (options_.edit) {
        edit_ = std::make_unique<LiveReload>(*session_, options_.edit, options_.watch);
        player_->SetReloader([this] { edit_->Reload(); });
    }
    // Only records added from here on are searched for errors: with 3 records before the start and
    // 5 after it, those at indexes 3 and 4.
    std::size_t before = session_->GetWorld().TraceLog().Records().size();
    if (session_->Start())
        return true;
    auto& records = session_->GetWorld().TraceLog().Records();
    for (std::size_t i = before; i < records.size(); ++i)
        if (records[i].kind == "error")
            startFailure_ += (startFailure_.empty() ? "" : "\n") + records[i].text;
    if (startFailure_.empty())
        startFailure_ = "the scene \"" + scene + "\" cannot be loaded";
    // The session stays in place, so IsRunning() is true after a failed start as well.
    return false;
}

ScriptOutcome Harness::Play(const Script& script)
{
    // Without a session the step comes back as a failed outcome, so session_ and player_ are never
    // dereferenced while null.
    if (!session_) {
        ScriptOutcome outcome;
        outcome.failures.push_back({script.FileName(), "", "the harness has no session: call Start first"});
        return outcome;
    }
    return PlayInSession(*session_, *player_, script);
}

ScriptOutcome Harness::Do(std::string_view stepJson) { return Play(Script::FromStep(stepJson, "Harness::Do")); }

ScriptOutcome Harness::Step(const std::string& stepJson, const char* helper) { return Play(Script::FromStep(stepJson, helper)); }

ScriptOutcome Harness::Tap(std::string_view path) { return Step(nlohmann::json{{"tap", path}}.dump(), "Harness::Tap"); }

// The inner pair of numbers becomes a JSON array, so the point (3, 4) gives {"tap":[3.0,4.0]},
// where the overload above gives a string.
ScriptOutcome Harness::Tap(Vector2 point) { return Step(nlohmann::json{{"tap", {point.x, point.y}}}.dump(), "Harness::Tap"); }

ScriptOutcome Harness::Drag(std::string_view fromPath, std::string_view toPath, double seconds)
{
    return Step(nlohmann::json{{"drag", {{"from", fromPath}, {"to", toPath}, {"seconds", seconds}}}}.dump(), "Harness::Drag");
}

ScriptOutcome Harness::Hold(std::string_view path, double seconds)
{
    return Step(nlohmann::json{{"hold", {{"at", path}, {"seconds", seconds}}}}.dump(), "Harness::Hold");
}

ScriptOutcome Harness::Wait(double seconds) { return Step(nlohmann::json{{"wait", seconds}}.dump(), "Harness::Wait"); }

ScriptOutcome Harness::Frames(int count) { return Step(nlohmann::json{{"frames", count}}.dump(), "Harness::Frames"); }

ScriptOutcome Harness::Back() { return Step(R"({"back": true})", "Harness::Back"); }

ScriptOutcome Harness::Type(std::string_view text) { return Step(nlohmann::json{{"type", text}}.dump(), "Harness::Type"); }

void Harness::Quit()
{
    // A killed run gets no quit notice, even when Quit is called after it.
    if (!session_ || player_->Killed())
        return;
    session_->Quit();
    quit_ = true;
}

void Harness::Kill()
{
    if (session_)
        (void)PlayInSession(*session_, *player_, Script::FromStep(R"({"kill": true})", "Harness::Kill"));
}

SceneObject& Harness::At(std::string_view path)
{
    SceneObject* object = Find(path);
    if (!object)
        throw std::runtime_error("no object at \"" + std::string(path) + "\"");
    return *object;
}

SceneObject& Harness::Below(std::string_view path, const std::vector<std::size_t>& children)
{
    SceneObject* object = &At(path);
    // Each index counts among the children of the object found just before: {2, 0} means child 0
    // of child 2. Without indexes the object at the path itself is returned.
    for (std::size_t index : children) {
        object = object->Child(index);
        if (!object)
            throw std::runtime_error("\"" + std::string(path) + "\" breaks off at child " + std::to_string(index));
    }
    return *object;
}

bool Harness::Shown(std::string_view path)
{
    auto* group = At(path).GetComponent<PanelGroup>();
    if (!group)
        throw std::runtime_error("the object at \"" + std::string(path) + "\" has no PanelGroup");
    return group->IsShown();
}

std::string Harness::TextOf(std::string_view path, const std::vector<std::size_t>& children)
{
    auto* label = Below(path, children).GetComponent<TextLabel>();
    if (!label)
        throw std::runtime_error("the object at \"" + std::string(path) + "\" has no TextLabel");
    return label->text;
}
