/*
 * Runs one game session from start to exit code without a window. Input that cannot work is
 * refused before the session exists; then the session starts, the script plays, the remaining time
 * runs, the screenshot is taken and the session is closed. Problems after the script are
 * remembered rather than returned at once, so the session is still closed in its proper way before
 * the exit code is chosen.
 */
#include "app/headless/HeadlessRunner.h"

#include <optional>
#include <ostream>

#include "app/ExitCode.h"
#include "app/DriverCore.h"
#include "app/GameSession.h"
#include "script/Script.h"
#include "app/ScriptExpectations.h"
#include "app/SessionScript.h"
#include "script/ScriptPlayer.h"
#include "engine/MemorySettings.h"

namespace {
constexpr double defaultSeconds = 10;
}

int RunHeadless(
    const Options& options, std::ostream& out, std::ostream& err, ScreenshotWriter writeScreenshot, LiveReload::Check editCheck)
{
    if (!options.screenshot.empty() && !writeScreenshot) {
        err << "outwit: this build cannot draw, so it cannot take a screenshot\n";
        return ExitCode::badInput;
    }
    if (options.edit && !editCheck) {
        err << "outwit: this build cannot check scenes, so it cannot reload them (--edit)\n";
        return ExitCode::badInput;
    }
    // A broken script is found before the game starts, so a run never does half of one.
    std::optional<Script> script;
    UseScriptExpectations();
    if (!options.script.empty()) {
        script = Script::FromFile(options.script);
        if (!script->IsValid()) {
            for (auto& error : script->Errors())
                err << error.Describe() << "\n";
            return ExitCode::badInput;
        }
    }

    // Declared before the session so that it outlives the session's teardown.
    MemorySettings afterKill;
    TraceShown shown;
    shown.everything = options.trace;
    DriverCore core(SessionOptionsFor(options), out, err, shown);
    GameSession& session = core.Session();
    // Default leaves the device's own answer to permission requests as it is.
    if (options.microphone != Options::Microphone::Default)
        session.GetWorld().Device().permissionAnswer = PermissionAnswerOf(options.microphone);
    Trace& trace = session.GetWorld().TraceLog();

    // Only records made by Start itself are searched for errors if it fails.
    std::size_t recordsBeforeStart = trace.Records().size();
    if (!session.Start()) {
        // Without --trace the reasons are on stderr already.
        if (options.trace)
            for (std::size_t i = recordsBeforeStart; i < trace.Records().size(); ++i)
                if (trace.Records()[i].kind == "error")
                    err << "outwit: " << trace.Records()[i].text << "\n";
        err << "outwit: the scene \"" << options.scene << "\" cannot be loaded\n";
        return ExitCode::failure;
    }

    ScriptPlayer player(session.GetWorld(), session.Options().frameTime);
    // Made after the session, so gone before it.
    std::optional<LiveReload> edit;
    if (options.edit) {
        // Filled before the script plays, because the player's reload callback refers to this
        // optional and uses it without a check.
        edit.emplace(session, editCheck);
        player.SetReloader([&edit] { edit->Reload(); });
    }
    ScriptOutcome outcome;
    if (script)
        outcome = PlayInSession(session, player, *script);
    bool stalled = false;
    // Without a script the outcome is still the default one, which has to count as success for the
    // run to happen. A failed or killed script gets no further time.
    if (outcome && !outcome.killed) {
        // A given time wins, even zero. A script alone adds no time, and with neither the run
        // lasts 10 seconds.
        const double seconds = options.seconds ? *options.seconds : script ? 0 : defaultSeconds;
        stalled = !session.RunFor(seconds);
        if (stalled)
            err << "outwit: the game's clock stands still (time scale " << session.GetWorld().TimeScale()
                << "); the run ends before " << seconds << " seconds\n";
    }

    bool screenshotFailed = false;
    // Taken while the session is still open, and also after a failed script, when it shows where
    // the script stopped.
    if (!options.screenshot.empty()) {
        std::string error;
        screenshotFailed = !writeScreenshot(session, options.screenshot, &error);
        if (screenshotFailed)
            err << "outwit: cannot write the screenshot " << options.screenshot.string() << ": " << error << "\n";
    }

    // A killed run must not go through Quit, which is the orderly close.
    if (outcome.killed)
        CutOffStore(session, afterKill);
    else
        session.Quit();
    // The first match decides the code: a failed script hides failed saves, and those hide a
    // failed screenshot or a stalled clock. Saves are counted after the close, so one that fails
    // during it is included.
    if (!outcome) {
        err << "outwit: the script failed: " << outcome.Message() << "\n";
        return ExitCode::scriptFailed;
    }
    if (session.FailedSaves() > 0) {
        err << "outwit: " << session.FailedSaves() << (session.FailedSaves() == 1 ? " save" : " saves")
            << " of the player's progress failed"
            << (session.SaveProblem().empty() ? " (a later one succeeded)" : ": " + session.SaveProblem()) << "\n";
        return ExitCode::failure;
    }
    return screenshotFailed || stalled ? ExitCode::failure : ExitCode::success;
}
