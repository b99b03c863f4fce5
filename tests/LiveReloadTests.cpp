// `outwit --edit`: a changed scene, included scene, picture or text shows in
// the running level after a reload, with the level, language and profile as
// they were; a file that no longer loads keeps the last good scene and names
// its errors until it is fixed; the player's stored progress is never
// written by a reload; and nothing watches the folder without --edit. Each
// test plays on its own copy of the shipped assets, which it edits.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AnimationClips.h"
#include "app/AssetWatcher.h"
#include "app/Harness.h"
#include "app/LiveReload.h"
#include "app/check/EditCheck.h"
#include "core/GlobalVariables.h"
#include "engine/ResourceStore.h"
#include "core/LocalizationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/Image.h"
#include "tests/CaseName.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Reads in binary, so texts can be compared and put back byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The stream closes on return, so a reload that follows sees the
// finished file. Missing folders are not made; callers create them first.
void WriteAll(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Parses, edits in memory and writes the whole file again, so the result is always well-formed
// JSON. Breaking the syntax itself needs WriteAll. Parsing throws if the file is not valid to
// begin with.
void EditJson(const fs::path& file, const std::function<void(json&)>& edit)
{
    json document = json::parse(ReadAll(file));
    edit(document);
    WriteAll(file, document.dump(2));
}

// The object at a path of names in a scene file's "objects" and "children".
json& ObjectIn(json& list, const std::string& path)
{
    // Without a slash find gives npos and the whole path is the name. "CanvasLevel/Puzzle/Plane"
    // looks for "CanvasLevel" here, then for "Puzzle/Plane" among its children, and the reference
    // returned points into the document, so assigning to it edits the file's content.
    std::string first = path.substr(0, path.find('/'));
    for (auto& entry : list)
        if (entry.value("name", "") == first)
            return path.find('/') == std::string::npos ? entry : ObjectIn(entry["children"], path.substr(path.find('/') + 1));
    // Thrown when some name on the path is missing, so a test whose asset has changed shape stops
    // rather than editing nothing.
    throw std::runtime_error("no object " + path);
}

// Returns a reference into the given texts, so setting a member of the record changes the document
// that EditJson writes back.
json& QuestionRecord(json& texts, const std::string& id)
{
    for (auto& record : texts["questions"])
        if (record["id"] == id)
            return record;
    throw std::runtime_error("no record " + id);
}

// The same path finds the plane in the scene file, through ObjectIn, and in the running level,
// through the harness.
const std::string plane = "CanvasLevel/Puzzle/Plane";
const std::string diver = "CanvasLevel/Puzzle/PenguinDiver";
const std::string question = "CanvasLevel/QuestionText";

// A level being edited: Level1 on a copy of the assets, in edit mode.
class Editing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to exist before the harness starts on it. Tests then break and rewrite
        // files freely, without touching the source assets or each other.
        fs::copy(OUTWIT_SOURCE_ASSETS, assets_.Path(), fs::copy_options::recursive);
        HarnessOptions options;
        options.assets = assets_.Path();
        options.edit = EditCheck::For({});
        harness_ = std::make_unique<Harness>(options);
        ASSERT_TRUE(harness_->Start("Level1")) << harness_->StartFailure();
        ASSERT_TRUE(harness_->Wait(0.5));
    }
    fs::path File(const std::string& name) const { return assets_.Path() / name; }
    // The outcome tells whether the command ran, not whether the files were good: with a broken
    // file it still succeeds, and the mistakes are in Edit()->Errors().
    ScriptOutcome Reload() { return harness_->Do(R"({"reload": true})"); }
    // Whether the objects are the ones built at the start or newer.
    std::uint64_t PlaneId() { return harness_->At(plane).Id(); }

    // Declared before the harness, so it is destroyed after it and the folder outlives the game
    // that reads from it.
    TemporaryFolder assets_{"outwit-edit-assets"};
    std::unique_ptr<Harness> harness_;
};

// One kind of edit: change alters a file in the copied assets, shows checks that the reloaded
// level displays it.
struct ChangeCase {
    std::string name;
    std::function<void(const fs::path& assets)> change;
    std::function<void(Harness&)> shows;
};

class AReloadShows
    : public Editing
    , public ::testing::WithParamInterface<ChangeCase> { };

// Everything except the shown change is the same for each case: the objects are new, while scene,
// level and language stay and no error is left.
TEST_P(AReloadShows, TheChangedFileInTheSameLevelAndLanguage)
{
    Harness& h = *harness_;
    // The language is set both as a stored setting and in the running manager, so a reload that
    // fell back to a default would show in the check for "de" below.
    ASSERT_TRUE(h.Do(R"({"setting": {"key": "language", "value": "de"}})"));
    LocalizationManager::Instance()->ChangeLanguage("de");
    // The player has moved on in the level: a reload puts it back at its start.
    ASSERT_TRUE(h.Tap(diver));
    // A rebuilt object gets another id, so comparing ids tells a new scene from the old one even
    // where both look alike.
    std::uint64_t before = PlaneId();
    // Drawn once, as the window does: the picture's size is known from the old file.
    ASSERT_EQ(h.On<Image>(diver).picture.Width(), 320);

    GetParam().change(assets_.Path());
    auto reloaded = Reload();
    ASSERT_TRUE(reloaded) << reloaded.Message();

    // The text after the check is evaluated only when it fails, which is when there is an error,
    // so front() is not called on an empty list.
    EXPECT_TRUE(h.Edit()->Errors().empty()) << h.Edit()->Errors().front().Describe();
    EXPECT_EQ(h.GetWorld().ActiveSceneName(), "Level1");
    EXPECT_NE(PlaneId(), before);
    EXPECT_EQ(GlobalVariables::Instance()->currentLevel, 1);
    EXPECT_EQ(LocalizationManager::Instance()->LoadedLanguage(), "de");
    GetParam().shows(h);
}

INSTANTIATE_TEST_SUITE_P(LiveReload, AReloadShows,
    ::testing::Values(ChangeCase{"a_scene",
                          [](const fs::path& assets) {
                              EditJson(assets / "Scenes/Level1.json", [](json& scene) {
                                  ObjectIn(scene["objects"], plane)["position"] = {123, 1234};
                              });
                          },
                          [](Harness& h) {
                              EXPECT_FLOAT_EQ(h.At(plane).LocalPosition().x, 123);
                              EXPECT_FLOAT_EQ(h.At(plane).LocalPosition().y, 1234);
                          }},
        ChangeCase{"an_included_scene",
            [](const fs::path& assets) {
                // Level1.json is left alone here: the reload has to notice a change in a scene
                // that the level only includes.
                EditJson(assets / "Scenes/Hud/QuestionText.json", [](json& part) {
                    part["objects"][0]["position"] = {540, 1500};
                });
            },
            [](Harness& h) { EXPECT_FLOAT_EQ(h.At(question).LocalPosition().y, 1500); }},
        ChangeCase{"a_picture",
            [](const fs::path& assets) {
                // The new picture is 300 wide where the old one measured 320, so a size remembered
                // from the earlier drawing would fail the check.
                WriteAll(assets / "Pictures/Levels/Level1/penguin_diver.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">)"
                    R"(<rect width="300" height="200" fill="#123456"/></svg>)");
            },
            [](Harness& h) { EXPECT_EQ(h.On<Image>(diver).picture.Width(), 300); }},
        ChangeCase{"a_text",
            [](const fs::path& assets) {
                // The German file is edited because the test has switched the game to "de"; a
                // change in another language would not show on the screen.
                EditJson(assets / "Localization/Questions/language_de.json",
                    [](json& texts) { QuestionRecord(texts, "level_1")["question"] = "Welcher Vogel fliegt hier?"; });
            },
            [](Harness& h) { EXPECT_EQ(h.TextOf(question), "Welcher Vogel fliegt hier?"); }}),
    CaseName());

// One kind of mistake, made in file. The error may be reported elsewhere: renaming the object in
// QuestionText.json is named against LevelHud.json, which refers to it.
struct BreakCase {
    std::string name;
    std::string file;
    std::function<void(const fs::path&)> breakIt;
    // Where `outwit check` would say the mistake is: the file and a part of the message.
    std::string errorFile;
    std::string errorSays;
};

class ABrokenFile
    : public Editing
    , public ::testing::WithParamInterface<BreakCase> { };

// Goes through a whole round: break the file, see the error while the old objects play on, put the
// file back, and see the scene rebuilt once.
TEST_P(ABrokenFile, KeepsTheLastGoodSceneAndNamesItsErrorsUntilItIsFixed)
{
    Harness& h = *harness_;
    const BreakCase& broken = GetParam();
    const fs::path file = File(broken.file);
    // Kept so that the repair restores the exact bytes.
    const std::string good = ReadAll(file);
    std::uint64_t before = PlaneId();
    int reloads = h.Edit()->Reloads();

    broken.breakIt(file);
    ASSERT_TRUE(Reload());
    const DataErrors& errors = h.Edit()->Errors();
    ASSERT_FALSE(errors.empty());
    bool named = false;
    // A mistake may bring several errors, so it is enough that one of them has both the expected
    // file and the expected words.
    for (auto& error : errors)
        named = named
            || (fs::path(error.file) == File(broken.errorFile) && error.Describe().find(broken.errorSays) != std::string::npos);
    EXPECT_TRUE(named) << errors.front().Describe();
    // The game plays on with what it had.
    EXPECT_EQ(PlaneId(), before);
    // A refused reload is not counted, and the unchanged plane id above shows that no new objects
    // were built either.
    EXPECT_EQ(h.Edit()->Reloads(), reloads);
    EXPECT_TRUE(h.Wait(0.5));
    EXPECT_TRUE(h.Tap(diver));

    WriteAll(file, good);
    ASSERT_TRUE(Reload());
    EXPECT_TRUE(h.Edit()->Errors().empty()) << h.Edit()->Errors().front().Describe();
    // Exactly one more than at the start: the refused attempt added nothing, the repaired one
    // counts.
    EXPECT_EQ(h.Edit()->Reloads(), reloads + 1);
    EXPECT_NE(PlaneId(), before);
}

INSTANTIATE_TEST_SUITE_P(LiveReload, ABrokenFile,
    ::testing::Values(
        BreakCase{"bad_json", "Scenes/Level1.json", [](const fs::path& file) { WriteAll(file, ReadAll(file).substr(0, 200)); },
            "Scenes/Level1.json", "Level1.json"},
        BreakCase{"an_unknown_component", "Scenes/Level1.json",
            [](const fs::path& file) {
                // Only the type name of the first component is spoiled. The file is still valid
                // JSON, so the mistake is found when the components are read, and the message ends
                // its path at that very member.
                EditJson(file, [](json& scene) { ObjectIn(scene["objects"], plane)["components"][0]["type"] = "Imag"; });
            },
            "Scenes/Level1.json", "/components/0/type: unknown component type \"Imag\""},
        BreakCase{"a_failed_requirement", "Scenes/Hud/QuestionText.json",
            [](const fs::path& file) { EditJson(file, [](json& part) { part["objects"][0]["name"] = "Question"; }); },
            "Scenes/Hud/LevelHud.json", "LevelMenu.questionText: no object at \"CanvasLevel/QuestionText\""},
        BreakCase{"a_text_that_no_longer_fits", "Localization/Questions/language_ru.json",
            [](const fs::path& file) {
                // The text file stays valid, but eighty repetitions are too long for the
                // question's place. The error is expected at the scene that shows the text,
                // together with the language, rather than at the text file.
                EditJson(file, [](json& texts) {
                    std::string words;
                    for (int i = 0; i < 80; ++i)
                        words += "Какой пингвин умеет летать? ";
                    QuestionRecord(texts, "level_1")["question"] = words;
                });
            },
            "Scenes/Level1.json", "ru"},
        BreakCase{"a_broken_text_file", "Localization/Ui/language_fr.json",
            [](const fs::path& file) { EditJson(file, [](json& texts) { texts["items"][0].erase("value"); }); },
            "Localization/Ui/language_fr.json", "/items/0: missing member \"value\""}),
    CaseName());

// Covers a reload that works and one that is refused, since neither may touch the player's
// settings file.
TEST_F(Editing, AReloadWritesNothingToTheStoredProgress)
{
    Harness& h = *harness_;
    ASSERT_TRUE(h.Do(R"({"setting": {"key": "LastLevelUnclocked", "value": 7}})"));
    // Gives the setting time to reach the file, which is read next.
    ASSERT_TRUE(h.Frames(2));
    const fs::path stored = h.Session().SettingsFile();
    const std::string before = ReadAll(stored);
    // The time is compared as well as the content, because writing the same bytes again would
    // leave the content equal.
    const auto written = fs::last_write_time(stored);
    // Without the stored value in the file, the comparisons at the end would prove nothing about
    // progress.
    ASSERT_NE(before.find("LastLevelUnclocked"), std::string::npos);

    EditJson(File("Scenes/Level1.json"), [](json& scene) { ObjectIn(scene["objects"], plane)["position"] = {100, 900}; });
    ASSERT_TRUE(Reload());
    ASSERT_TRUE(h.Wait(1));
    WriteAll(File("Scenes/Level1.json"), "{");
    ASSERT_TRUE(Reload());
    // Time passes after each reload, so a write that came some frames later would be caught too.
    ASSERT_TRUE(h.Wait(1));

    EXPECT_EQ(ReadAll(stored), before);
    EXPECT_EQ(fs::last_write_time(stored), written);
}

// No reload command is given here: saving the file alone has to bring the change, through the
// frames the game runs.
TEST_F(Editing, TheWatcherReloadsASavedFile)
{
    Harness& h = *harness_;
    int reloads = h.Edit()->Reloads();
    EditJson(File("Scenes/Level1.json"), [](json& scene) { ObjectIn(scene["objects"], plane)["position"] = {222, 999}; });
    // How soon is the benchmarks' to say (bench/LiveReloadBenchmarks.cpp); a slow machine only takes longer.
    auto saved = std::chrono::steady_clock::now();
    // Runs frames until the reload is counted or 20 seconds of real time have gone. If time runs
    // out the loop just ends, and the position check below fails.
    while (h.Edit()->Reloads() == reloads && std::chrono::steady_clock::now() - saved < std::chrono::seconds(20))
        ASSERT_TRUE(h.Frames(1));
    ASSERT_TRUE(h.Frames(1));
    EXPECT_FLOAT_EQ(h.At(plane).LocalPosition().x, 222);
}

TEST_F(Editing, AnUnchangedFolderIsCheckedOnceAndNeverReloaded)
{
    // The window redraws when a check or a reload was made: an idle level must make neither.
    Harness& h = *harness_;
    ASSERT_TRUE(h.Frames(1));
    int checks = h.Edit()->Checks();
    // One check in all, counting the frames that SetUp has already run.
    EXPECT_EQ(checks, 1);
    ASSERT_TRUE(h.Wait(1));
    EXPECT_EQ(h.Edit()->Checks(), checks);
    EXPECT_EQ(h.Edit()->Reloads(), 0);
}

TEST_F(Editing, APictureBrokenEarlierStaysNamedUntilItIsFixed)
{
    Harness& h = *harness_;
    const fs::path picture = File("Pictures/Levels/Level1/plane_pilot.svg");
    const std::string good = ReadAll(picture);
    // Well-formed SVG, but its width of 9000 is refused, so the error concerns the picture itself
    // and not the parsing of the file.
    WriteAll(picture, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="10"></svg>)");
    ASSERT_TRUE(Reload());
    ASSERT_EQ(h.Edit()->Errors().size(), 1u);
    EXPECT_EQ(fs::path(h.Edit()->Errors().front().file), picture);
    // Another file changes: the picture, unchanged, is still wrong.
    EditJson(File("Scenes/Level1.json"), [](json& scene) { ObjectIn(scene["objects"], plane)["position"] = {300, 900}; });
    ASSERT_TRUE(Reload());
    // Still one error: the reload for the scene file neither forgets the picture's error nor lists
    // it twice.
    ASSERT_EQ(h.Edit()->Errors().size(), 1u);
    EXPECT_EQ(fs::path(h.Edit()->Errors().front().file), picture);
    WriteAll(picture, good);
    ASSERT_TRUE(Reload());
    EXPECT_TRUE(h.Edit()->Errors().empty());
    // The scene edit made while the picture was broken is in place once the error is gone.
    EXPECT_FLOAT_EQ(h.At(plane).LocalPosition().x, 300);
}

// A mono 16-bit WAV of silence, the given seconds long at 8000 samples a second.
std::string SilentWav(double seconds)
{
    // Writes the lowest byte first, as WAV wants it: 8000 is 0x1F40, so four bytes come out as 40
    // 1F 00 00.
    auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    // Half a second gives 4000 samples and, at two bytes each, 8000 bytes of data. Each value uses
    // the one declared before it, so their order matters.
    const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(seconds * rate), data = samples * 2;
    // The size after "RIFF" leaves out the first 8 bytes of the file: 36 for the rest of the
    // header plus the data, 8036 for half a second in a file of 8044 bytes.
    return "RIFF" + word(36 + data, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(rate, 4) + word(rate * 2, 4)
        + word(2, 2) + word(16, 2) + "data" + word(data, 4) + std::string(data, '\0');
}

TEST(LiveReload, AChangedSoundIsHeardAsItIsNow)
{
    TemporaryFolder assets("outwit-edit-assets");
    fs::copy(OUTWIT_SOURCE_ASSETS, assets.Path(), fs::copy_options::recursive);
    HarnessOptions options;
    options.assets = assets.Path();
    options.edit = EditCheck::For({});
    // With no watcher the new file can only be heard through the reload command given below.
    options.watch = LiveReload::Watch::Nothing;
    Harness h(options);
    ASSERT_TRUE(h.Start("Level25")) << h.StartFailure();
    const std::string ringing = "CanvasLevel/Puzzle/Ringing";
    double before = h.On<AudioPlayer>(ringing).clip.Duration();
    // The shipped sound must differ clearly from half a second, or the check at the end would pass
    // without any reload.
    ASSERT_GT(std::abs(before - 0.5), 0.1);

    WriteAll(assets.Path() / "Sounds/alarm_ring.wav", SilentWav(0.5));
    auto reloaded = h.Do(R"({"reload": true})");
    ASSERT_TRUE(reloaded) << reloaded.Message();
    ASSERT_TRUE(h.Edit()->Errors().empty()) << h.Edit()->Errors().front().Describe();
    EXPECT_NEAR(h.On<AudioPlayer>(ringing).clip.Duration(), 0.5, 0.01);
}

// Covers the cache of clip sets by itself, without a game: a set that was read stays until the
// store forgets its files.
TEST(LiveReload, ClipSetsAreReadAgainOnceTheResourcesForgetTheirFiles)
{
    TemporaryFolder assets("outwit-edit-clips");
    fs::create_directories(assets.Path() / "Animations");
    // The idle name and the only clip's state are written alike, so the file is consistent for
    // either name: "Still" gives {"idle": "Still", "clips": [{"state": "Still", ...}]}.
    auto write = [&](const std::string& idle) {
        WriteAll(assets.Path() / "Animations/Wobble.json",
            R"({"idle": ")" + idle + R"(", "clips": [{"state": ")" + idle + R"(", "scale": [{"time": 0, "value": [1, 1]}]}]})");
    };
    write("Still");
    ResourceStore resources(assets.Path());
    AnimationClips clips(resources);
    ASSERT_NE(clips.Set("Animations/Wobble"), nullptr);
    EXPECT_EQ(clips.Set("Animations/Wobble")->idle, "Still");
    write("Shaking");
    // Until a reload says the files changed, the set read stays.
    EXPECT_EQ(clips.Set("Animations/Wobble")->idle, "Still");
    // The store is told, not the clips, which must notice by themselves that what they hold is out
    // of date.
    resources.Forget();
    ASSERT_NE(clips.Set("Animations/Wobble"), nullptr);
    EXPECT_EQ(clips.Set("Animations/Wobble")->idle, "Shaking");
}

// Descriptors of this process that are inotify instances.
int InotifyInstances()
{
    int count = 0;
    // Linux lists a process's open descriptors here as symbolic links, and the target names an
    // inotify instance.
    for (auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // With the error code given, a descriptor that cannot be read yields an empty path, which
        // does not match, instead of throwing.
        if (fs::read_symlink(entry.path(), error).string() == "anon_inode:inotify")
            ++count;
    }
    return count;
}

TEST(LiveReload, NothingWatchesAndNothingReloadsWithoutEdit)
{
    // Counted first because the process may already hold instances; the checks below look only at
    // the difference.
    int before = InotifyInstances();
    {
        // Lives in its own block, so this game is gone before the one in edit mode starts and the
        // count afterwards is about that one alone.
        Harness played;
        ASSERT_TRUE(played.Start("Level1")) << played.StartFailure();
        ASSERT_TRUE(played.Wait(0.2));
        EXPECT_EQ(InotifyInstances(), before);
        EXPECT_EQ(played.Edit(), nullptr);
        auto reloaded = played.Do(R"({"reload": true})");
        EXPECT_FALSE(reloaded);
        EXPECT_NE(reloaded.Message().find("reload needs the game in edit mode (outwit --edit)"), std::string::npos);
    }
    HarnessOptions options;
    options.edit = EditCheck::For({});
    Harness edited(options);
    ASSERT_TRUE(edited.Start("Level1")) << edited.StartFailure();
    // The counterpart to the check above: it shows that the counting does see a watcher when there
    // is one.
    EXPECT_EQ(InotifyInstances(), before + 1);
}

struct WatchCase {
    std::string name;
    AssetWatcher::Method method;
};

class AnAssetWatcher : public ::testing::TestWithParam<WatchCase> { };

// Both methods must give the same answer, so the game behaves alike whichever one is in use.
TEST_P(AnAssetWatcher, SeesWrittenMadeAndRemovedFilesOfTheKindsScenesAreMadeOf)
{
    TemporaryFolder folder("outwit-watched");
    fs::create_directories(folder.Path() / "Scenes");
    WriteAll(folder.Path() / "Scenes/Level1.json", "{}");
    WriteAll(folder.Path() / "Scenes/Level2.json", "{}");
    AssetWatcher watcher(folder.Path(), GetParam().method);
    // Makes sure the method asked for is the one at work; otherwise a case could pass by testing
    // the other one.
    ASSERT_EQ(watcher.InUse(), GetParam().method);
    double now = 0;
    auto changes = [&] {
        // The polling method looks a few times a second; a file's time may not move within one.
        now += AssetWatcher::pollInterval;
        return watcher.Changes(now);
    };
    // Files that were there when the watcher began are its starting point, not changes.
    EXPECT_TRUE(changes().empty());

    WriteAll(folder.Path() / "Scenes/Level1.json", R"({"objects": []})");
    // These folders are made after the watcher started and get a file straight away, so it has to
    // find files in folders it did not know at the beginning.
    fs::create_directories(folder.Path() / "Pictures/Levels/Level9");
    WriteAll(folder.Path() / "Pictures/Levels/Level9/cat.svg", "<svg/>");
    fs::remove(folder.Path() / "Scenes/Level2.json");
    // An editor's own files and other kinds are no change to a scene.
    WriteAll(folder.Path() / "Scenes/.Level1.json.swp", "x");
    WriteAll(folder.Path() / "Scenes/notes.txt", "x");
    WriteAll(folder.Path() / "Scenes/Level1.json~", "x");
    // Paths are relative to the watched folder and sorted, not in the order of the edits above.
    // Each file appears once, and the removed one is listed like the others.
    EXPECT_EQ(
        changes(), (std::vector<std::string>{"Pictures/Levels/Level9/cat.svg", "Scenes/Level1.json", "Scenes/Level2.json"}));
    // Asking has used the changes up, so the same edits are not reported twice.
    EXPECT_TRUE(changes().empty());
}

INSTANTIATE_TEST_SUITE_P(LiveReload, AnAssetWatcher,
    ::testing::Values(WatchCase{"notify", AssetWatcher::Method::Notify}, WatchCase{"poll", AssetWatcher::Method::Poll}),
    CaseName());
}
