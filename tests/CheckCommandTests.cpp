// `outwit check`: the shipped assets pass, and a folder of broken files gets
// every one of its mistakes listed, each with its file and place.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/check/CheckCommand.h"
#include "app/command/CommandLine.h"
#include "app/Harness.h"

namespace fs = std::filesystem;

namespace {
const fs::path brokenAssets = fs::path(OUTWIT_TEST_DATA) / "broken";

// A reported error matches when its file and pointer are equal to these and its message contains
// this text. The pointer is the path of members and array indexes to the faulty value; an empty
// one means the file as a whole.
struct ExpectedError {
    const char* file;  // under the assets folder
    const char* pointer;
    const char* message;
};
}

TEST(CheckCommand, TheShippedAssetsHaveNoErrors)
{
    CheckReport report = CheckAssets(OUTWIT_SOURCE_ASSETS);
    std::string listed;
    for (auto& error : report.errors)
        listed += error.Describe() + "\n";
    // The joined descriptions are printed only on failure, so a mistake in the assets is named in
    // the test output.
    EXPECT_TRUE(report.errors.empty()) << listed;
    // Finding no errors proves nothing if no file was looked at.
    EXPECT_GT(report.filesChecked, 0);

    std::ostringstream out;
    // RunCheck goes through the folder again by itself, and its summary must give the same number
    // of files as the report.
    EXPECT_EQ(RunCheck(OUTWIT_SOURCE_ASSETS, out), ExitCode::success);
    EXPECT_EQ(out.str(), std::to_string(report.filesChecked) + " files checked, no errors\n");
}

TEST(CheckCommand, EveryMistakeOfABrokenFolderIsListedOnceWithItsFileAndPlace)
{
    // The order of the rows does not matter, since each is searched for in the whole report. One
    // file may have several rows: a mistake in one component does not hide those in its siblings,
    // as the many rows of Broken.json show.
    const ExpectedError expected[] = {
        {"Scenes/Broken.json", "/objects/0/children/0/components/0/type", "unknown component type \"Sparkle\""},
        {"Scenes/Broken.json", "/objects/0/children/1/components/0/shine", "unknown setting \"shine\" of Image"},
        {"Scenes/Broken.json", "/objects/0/children/2/components/0/fontSize", "expected a number, found a string"},
        {"Scenes/Broken.json", "/objects/0/children/3/components/0/onClick/0/target", "no object at \"Canvas/Nowhere\""},
        {"Scenes/Broken.json", "/objects/0/children/4/components/0/picture", "no picture \"Pictures/Ui/no_such_picture\""},
        {"Scenes/Broken.json", "/objects/0/children/5/include", "cannot include \"Scenes/Hud/Missing\""},
        // Included by Broken.json and checked on its own: still one error.
        {"Scenes/Hud/Part.json", "/objects/0/rotation", "expected a number, found a string"},
        {"Scenes/Broken.json", "/objects/0/children/7/components/0/curve/1/time", "key times must increase"},
        {"Animations/Bad.json", "/idle", "no clip for the idle state \"Hidden\""},
        {"Scenes/Syntax.json", "", "parse error at line 3"},
        {"Scenes/NoObjects.json", "", "missing member \"objects\""},
        {"Localization/Ui/language_xx.json", "/items/0/value", "expected a string, found a number"},
        {"Localization/Ui/language_xx.json", "/items/1", "missing member \"value\""},
        {"Localization/Ui/language_xx.json", "/items/2/valeu", "unknown member \"valeu\""},
        {"Localization/Ui/language_yy.json", "", "expected an object, found an array"},
        {"Localization/Questions/language_xx.json", "/questions/0", "missing member \"punch_line\""},
        {"Other/notes.json", "", "parse error"},
        {"Scenes/Level2.json", "", "the level has no solution: Solutions/Level2.json"},
        {"Solutions/Level1.json", "/steps/1/drag/to", "no object at \"CanvasLevel/Switch\" in Scenes/Level1"},
        {"Solutions/Level1.json", "/steps/2/expect/active", "no object at \"CanvasLevel/Bulb\" in Scenes/Level1"},
        {"Solutions/Level1.json", "/steps/3/setting", "\"setting\" has no place in a solution"},
        {"Solutions/Level3.json", "", "there is no level scene Scenes/Level3 for this solution"},
        {"Pictures/huge_viewbox.svg", "", "refused picture: its width of 30000 pixels is larger than 4096"},
        {"Pictures/huge.png", "", "refused picture: its width of 24000 pixels is larger than 4096"},
        {"Pictures/out_of_range.svg", "", "refused picture: the number \"1e400\" is out of range"},
        {"Pictures/flat_sky.svg", "", "the linearGradient \"sky\" gives y2=\"1\" as a bare fraction"},
    };
    CheckReport report = CheckAssets(brokenAssets);
    // Fourteen JSON files and four pictures; the text file is not a data file.
    EXPECT_EQ(report.filesChecked, 18);
    std::string listed;
    for (auto& error : report.errors)
        listed += error.Describe() + "\n";
    // The search below would not notice surplus errors; this count does. It fails, for example, if
    // the bad rotation in Part.json is reported a second time through the scene that includes it.
    EXPECT_EQ(report.errors.size(), std::size(expected)) << listed;
    for (auto& want : expected) {
        // Errors carry the path with the assets folder in front, so the expected one is joined in
        // the same way before comparing.
        std::string file = (brokenAssets / want.file).string();
        bool found = std::any_of(report.errors.begin(), report.errors.end(), [&](const DataError& error) {
            return error.file == file && error.pointer == want.pointer && error.message.find(want.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << want.file << ":" << want.pointer << ": " << want.message << "\nnot in:\n" << listed;
    }

    std::ostringstream out;
    EXPECT_EQ(RunCheck(brokenAssets, out), ExitCode::failure);
    // The output is each description on its own line, in the order of the report, and then the
    // total: "26 errors" for the 26 rows above.
    EXPECT_EQ(out.str(), listed + std::to_string(std::size(expected)) + " errors\n");
}

TEST(CheckCommand, AFileGoesToTheCheckerOfTheDeepestFolderThatHoldsIt)
{
    TemporaryFolder assets("outwit-check");
    // "Localizations" begins with the same letters as "Localization" but is another folder.
    // Matching by plain string prefix would give d.json to the wrong checker.
    for (const char* name : {"a.json", "Localization/b.json", "Localization/Ui/c.json", "Localizations/d.json"}) {
        fs::create_directories((assets.Path() / name).parent_path());
        std::ofstream(assets.Path() / name) << "{}";
    }
    std::map<std::string, std::string> checkedBy;
    // The returned checker copies the name, because the parameter is gone once recordAs returns.
    // It refers to the map, which lives as long as the test, so every checker writes to the same
    // one.
    auto recordAs = [&](std::string checker) {
        return [&checkedBy, checker](const CheckedFile& file) {
            // The key is the path under the assets folder without its extension, such as
            // "Localization/Ui/c". A file given to two checkers would keep only the later name.
            checkedBy[file.resourceName] = checker;
            return DataErrors{};
        };
    };
    // The folders are listed neither from deep to shallow nor the other way round, with the
    // catch-all "" in the middle. The choice must therefore depend on depth and not on the order
    // of the list: Localization/Ui/c.json fits all three and goes to "ui".
    CheckReport report = CheckAssets(
        assets.Path(), {{"Localization/Ui", recordAs("ui")}, {"", recordAs("any")}, {"Localization", recordAs("localization")}});
    EXPECT_EQ(report.filesChecked, 4);
    EXPECT_EQ(checkedBy,
        (std::map<std::string, std::string>{
            {"a", "any"}, {"Localization/b", "localization"}, {"Localization/Ui/c", "ui"}, {"Localizations/d", "any"}}));

    // Without a checker for everything else, other files are left alone.
    checkedBy.clear();
    // With no entry for Localization/Ui, c.json falls to the checker of the folder above it. That
    // makes two files, b and c, while a and d are not counted as checked.
    report = CheckAssets(assets.Path(), {{"Localization", recordAs("localization")}});
    EXPECT_EQ(report.filesChecked, 2);
    EXPECT_EQ(checkedBy.size(), 2u);
}

TEST(CheckCommand, AMissingOrEmptyAssetsFolderIsAnError)
{
    TemporaryFolder empty("outwit-check-empty");
    fs::create_directories(empty.Path() / "Scenes");
    // The folder is not bare: it has an empty Scenes folder and a text file, but nothing of a kind
    // that gets checked.
    std::ofstream(empty.Path() / "notes.txt") << "not game data";
    struct Case {
        fs::path folder;
        std::string said;
    };
    // The second text begins with the full path of the folder. The first begins with its last part
    // only, which is enough because the text is searched for anywhere in the output.
    for (auto& c : {Case{brokenAssets / "no_such_folder", "no_such_folder: there is no assets folder here"},
             Case{empty.Path(), empty.Path().string() + ": the folder holds no scene, text or picture file to check"}}) {
        SCOPED_TRACE(c.folder);
        std::ostringstream out;
        EXPECT_EQ(RunCheck(c.folder, out), ExitCode::failure);
        EXPECT_NE(out.str().find(c.said), std::string::npos) << out.str();
        // A run that checked nothing must not end with the summary of a successful one, or a
        // mistyped folder would look like a pass.
        EXPECT_EQ(out.str().find("no errors"), std::string::npos) << out.str();
    }
}

TEST(CheckCommand, EveryLocalizedTextThatCannotFitItsLabelIsAnErrorNamingSceneLabelKeyAndLanguage)
{
    const fs::path assets = fs::path(OUTWIT_TEST_DATA) / "textfit";
    // Scene and label are matched exactly as the start of the message, while `what` may stand
    // anywhere in it. A row can therefore leave out the measurements, as most do here.
    struct Unfit {
        const char* file;
        const char* scene;
        const char* label;
        const char* what;  // the key and language, or the scene's own text
    };
    // A key that a language lacks is reported in the same form as a text that is too long, as in
    // the Canvas/Missing row. The level rows name their text by its place in the question record
    // instead of by a key.
    const Unfit expected[] = {
        {"Scenes/Labels.json", "Labels", "Canvas/Skip",
            "\"key_skip\" in \"de\" (\"Überspringen\") does not fit 200 x 60 even at 30 px"},
        {"Scenes/Labels.json", "Labels", "Canvas/Level", "\"key_level\" in \"ru\""},
        {"Scenes/Labels.json", "Labels", "Canvas/Missing", "no item with the key \"key_only_some\" in \"ru\""},
        {"Scenes/Labels.json", "Labels", "Canvas/Long", "its scene text"},
        // Level scenes: the question record of their level reaches the labels LevelMenu fills.
        {"Scenes/Level1.json", "Level1", "CanvasLevel/QuestionText", "\"questions/0/question\" in \"de\""},
        {"Scenes/Level1.json", "Level1", "CanvasMenu/HintPanel/PopUp/Title", "\"questions/0/hint_2\" in \"ru\""},
    };
    CheckReport report = CheckAssets(assets);
    // The fixture's level screen has only the labels that matter here; the
    // rest of its objects are missing, which is another check's business.
    DataErrors unfit;
    // Errors about the fit of a label are told from the others by the opening of their message
    // alone. If that wording changes, this filter and the prefix built below have to change with
    // it.
    std::copy_if(report.errors.begin(), report.errors.end(), std::back_inserter(unfit),
        [](const DataError& error) { return error.message.starts_with("in scene \""); });
    std::string listed;
    for (auto& error : unfit)
        listed += error.Describe() + "\n";
    // Two words that wrap between them, and every English text, fit.
    EXPECT_EQ(unfit.size(), std::size(expected)) << listed;
    for (auto& want : expected) {
        // For the first row this gives: in scene "Labels", label "Canvas/Skip": with the key,
        // language and size following.
        std::string prefix = std::string("in scene \"") + want.scene + "\", label \"" + want.label + "\": ";
        bool found = std::any_of(unfit.begin(), unfit.end(), [&](const DataError& error) {
            return error.file == (assets / want.file).string() && error.message.starts_with(prefix)
                && error.message.find(want.what) != std::string::npos;
        });
        EXPECT_TRUE(found) << prefix << want.what << "\nnot in:\n" << listed;
    }
}

TEST(CheckCommand, AddressesTheGameWouldRefuseAreErrorsAtTheirPlace)
{
    TemporaryFolder assets("outwit-check-links");
    fs::create_directories(assets.Path() / "Scenes");
    // The two components differ only in the scheme of the address: https is accepted, file is
    // refused. Both end in "?id=", so the ending cannot be what separates them.
    std::ofstream(assets.Path() / "Scenes" / "Links.json") << R"({"objects": [
        {"name": "Good", "components": [{"type": "LevelMenu", "storeAppDetailsAddress": "https://store.outwit.example/details?id="}]},
        {"name": "Bad", "components": [{"type": "LevelMenu", "storeAppDetailsAddress": "file:///etc/passwd?id="}]}]})";
    CheckReport report = CheckAssets(assets.Path());
    // Bare level screens lack their popups too; only the addresses count here.
    DataErrors addresses;
    std::copy_if(report.errors.begin(), report.errors.end(), std::back_inserter(addresses),
        [](const DataError& error) { return error.pointer.ends_with("/storeAppDetailsAddress"); });
    // Stops the test before the first element of an empty list is read.
    ASSERT_EQ(addresses.size(), 1u);
    // Index 1 is the second object, "Bad". The single error has to belong to it and not to the
    // https address.
    EXPECT_EQ(addresses[0].pointer, "/objects/1/components/0/storeAppDetailsAddress");
    EXPECT_NE(addresses[0].message.find("would not be opened"), std::string::npos) << addresses[0].Describe();
}

TEST(CheckCommand, ADuplicatedMemberIsAnErrorInEveryDataFile)
{
    TemporaryFolder assets("outwit-check-duplicates");
    fs::create_directories(assets.Path() / "Scenes");
    fs::create_directories(assets.Path() / "Localization" / "Ui");
    // The first "objects" holds an object and the second is empty. A reader that silently kept one
    // of the two would lose the other without a word.
    std::ofstream(assets.Path() / "Scenes" / "Hud.json") << R"({"objects": [{"name": "A"}], "objects": []})";
    std::ofstream(assets.Path() / "Localization" / "Ui" / "language_xx.json")
        << R"({"items": [{"key": "key_ok", "value": "OK", "value": "Fine"}]})";
    CheckReport report = CheckAssets(assets.Path());
    // A set makes the comparison independent of the order of the errors, and the same place
    // reported twice counts once. File names are enough here, as the two files are named
    // differently.
    std::set<std::pair<std::string, std::string>> places;
    // These small files may have other errors too; only those about a repeated member are
    // collected.
    for (auto& error : report.errors)
        if (error.message.find("appears twice") != std::string::npos)
            places.insert({fs::path(error.file).filename().string(), error.pointer});
    // The pointer leads to the repeated member itself: "/items/0/value", not the item "/items/0"
    // that holds it.
    EXPECT_EQ(places,
        (std::set<std::pair<std::string, std::string>>{{"Hud.json", "/objects"}, {"language_xx.json", "/items/0/value"}}));
}
