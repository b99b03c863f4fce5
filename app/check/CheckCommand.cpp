/*
 * Turns an assets folder into a list of errors. CheckAssets lists the folder, gives each JSON file
 * to the checker whose folder matches it most closely and each picture to CheckPicture, drops
 * repeated errors, and ends with CheckGameData. The standard checkers share their component types,
 * text measurer and list of included parts through shared pointers, so what these hold lasts from
 * file to file. CheckSceneFile makes its own world current while it works and puts the caller's
 * back afterwards. RunCheck prints the report and picks the exit code.
 */
#include "app/check/CheckCommand.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <tuple>

#include "app/AnimationClips.h"
#include "app/ExitCode.h"
#include "app/LevelFiles.h"
#include "app/check/BannerClearanceCheck.h"
#include "app/check/GameDataCheck.h"
#include "app/GameTypes.h"
#include "app/check/RequiredReferenceCheck.h"
#include "app/check/TextFitCheck.h"
#include "app/check/SolutionCheck.h"
#include "core/LocalizationRecords.h"
#include "engine/FileRead.h"
#include "engine/MemorySettings.h"
#include "engine/PictureFile.h"
#include "engine/ResourceStore.h"
#include "engine/SceneLoader.h"
#include "engine/SystemOpen.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "platform/ComponentTypes.h"
#include "platform/Json.h"

namespace fs = std::filesystem;

namespace {
// Lets CheckMembersOf tell lists from other types at compile time. Element exists only in the
// vector case, so it may be named only behind a test of value.
template<typename T>
struct IsVector : std::false_type {
};
template<typename U>
struct IsVector<std::vector<U>> : std::true_type {
    using Element = U;
};

// The reader fills what it finds and ignores the rest; a data file must
// also have every member and nothing misspelt. Kinds are ReadValue's to judge.
template<typename T>
void CheckMembersOf(const JsonView& json, ReadContext& context)
{
    if constexpr (IsVector<T>::value) {
        if (json.IsArray())
            for (std::size_t i = 0; i < json.Size(); ++i)
                CheckMembersOf<typename IsVector<T>::Element>(json.At(i), context);
    } else if constexpr (IsRecord<T>::value) {
        if (!json.IsObject())
            return;
        std::set<std::string> known;
        // The fold over the comma operator runs the inner lambda once per field, in the order of
        // RecordFields: it notes the name as known, then goes into the value with the member's own
        // type. A type that is neither a vector nor a record matches neither branch, which ends
        // the recursion.
        std::apply(
            [&](const auto&... field) {
                (([&] {
                    using Member = std::remove_reference_t<decltype(std::declval<T&>().*(field.member))>;
                    known.insert(field.name);
                    if (auto member = json.Member(field.name))
                        CheckMembersOf<Member>(*member, context);
                    else
                        context.Fail(json, std::string("missing member \"") + field.name + "\"");
                }()),
                    ...);
            },
            RecordFields<T>::fields);
        // Needs the complete set of known names, so it follows the fold. With fields "id" and
        // "text", an object holding "id" and "txet" gives two errors: "text" is missing, reported
        // at the object, and "txet" is unknown, reported at the member itself.
        for (auto& name : json.MemberNames())
            if (!known.contains(name))
                context.Fail(*json.Member(name), "unknown member \"" + name + "\"");
    }
}

// Fills a throwaway Shape just to collect ReadValue's errors, then walks the same JSON for missing
// and unknown names. Both passes write to one context, so a file gives all its mistakes together.
// Text that does not parse gives the parse error alone.
template<typename Shape>
DataErrors CheckRecordFile(const CheckedFile& file)
{
    auto document = JsonDocument::Parse(file.text, file.path.string());
    if (!document)
        return {document.Error()};
    ReadContext context(file.path.string());
    Shape shape;
    ReadValue(document.Value()->Root(), shape, context);
    CheckMembersOf<Shape>(document.Value()->Root(), context);
    return context.Errors();
}

// A new level's records carry the mark on every text until it is written in
// the file's language, so a level whose texts are not done cannot ship.
DataErrors CheckQuestionFile(const CheckedFile& file)
{
    DataErrors errors = CheckRecordFile<LocalizationQuestionData>(file);
    // Parsed again because CheckRecordFile does not hand out its document. A failed parse is
    // already in errors by now, so here it only means that there are no records to look at.
    auto document = JsonDocument::Parse(file.text, file.path.string());
    auto records = document ? document.Value()->Root().Member("questions") : std::nullopt;
    if (!records || !records->IsArray())
        return errors;
    for (std::size_t i = 0; i < records->Size(); ++i) {
        JsonView record = records->At(i);
        if (!record.IsObject())
            continue;
        // Collects the names of all marked members, so a record gives one error however many of
        // its texts are unwritten. The error counts levels from 1: the record at index 0 is level
        // 1.
        std::string unwritten;
        for (auto& name : record.MemberNames()) {
            JsonView text = *record.Member(name);
            if (name != "id" && text.IsString() && text.AsString().starts_with(LevelFiles::untranslatedMark))
                unwritten += (unwritten.empty() ? "" : ", ") + name;
        }
        if (!unwritten.empty())
            errors.push_back({file.path.string(), record.Pointer(),
                "level " + std::to_string(i + 1) + "'s texts are not written in this language yet (" + unwritten
                    + " start with \"" + std::string(LevelFiles::untranslatedMark) + "\"): write them and remove the mark"});
    }
    return errors;
}

DataErrors CheckParses(const CheckedFile& file)
{
    auto document = JsonDocument::Parse(file.text, file.path.string());
    if (!document)
        return {document.Error()};
    return {};
}

// Only the end of the name is lowered, so word must be passed in lower case. For "homeLink" and
// "link" the comparison starts at index 8 - 4 = 4, and "L" matches "l". The cast matters for bytes
// above 127, which std::tolower must not be given as negative values.
bool EndsWithWord(const std::string& name, std::string_view word)
{
    if (name.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - word.size() + i])) != word[i])
            return false;
    return true;
}

// Addresses in scene data (members named ...Link or ...Address; a bare
// e-mail address becomes a mailto:) that the game would refuse to open.
void CheckAddresses(const JsonView& json, const std::string& file, DataErrors& errors)
{
    if (json.IsArray()) {
        for (std::size_t i = 0; i < json.Size(); ++i)
            CheckAddresses(json.At(i), file, errors);
        return;
    }
    if (!json.IsObject())
        return;
    for (auto& name : json.MemberNames()) {
        JsonView member = *json.Member(name);
        if (member.IsString() && (EndsWithWord(name, "link") || EndsWithWord(name, "address"))) {
            std::string address = member.AsString();
            // Without the test for a colon, an address that already begins with "mailto:" would
            // get the prefix twice.
            if (address.find(':') == std::string::npos && address.find('@') != std::string::npos)
                address = "mailto:" + address;
            if (auto reason = RefusedAddress(address))
                errors.push_back(
                    {file, member.Pointer(), "the address \"" + EscapedBytes(address) + "\" would not be opened: " + *reason});
        }
        // Every member is visited, whatever its name, so addresses nested at any depth are found.
        // A string or number returns at once, as it is neither an array nor an object.
        CheckAddresses(member, file, errors);
    }
}

// What the game would refuse to load, or draw otherwise than drawn.
DataErrors CheckPicture(const fs::path& path)
{
    auto contents = ReadPictureFile(path);
    if (!contents)
        return {contents.Error()};
    // A picture that loads can still give an error: a vector picture is also asked whether a
    // gradient in it would be drawn flat. The error concerns the file as a whole, so its pointer
    // is empty.
    if (contents.Value().vector)
        if (auto flat = GradientDrawnFlat(contents.Value().bytes))
            return {{path.string(), "", *flat}};
    return {};
}

DataErrors CheckClipSet(const CheckedFile& file)
{
    auto parsed = ParseClipSet(file.text, file.path.string());
    if (!parsed)
        return {parsed.Error()};
    return {};
}

// The scene files that other scenes include ("Scenes/Hud/LevelHud"), by assets folder.
class IncludedParts {
public:
    // The first question about an assets folder scans all its scenes; later ones use the stored
    // set. An include added after that scan is not noticed by the same object. Names are compared
    // as written, so an include must have the form of resourceName, with its folders and without
    // ".json".
    bool Holds(const CheckedFile& file)
    {
        auto found = byAssets_.find(file.assets);
        if (found == byAssets_.end())
            found = byAssets_.emplace(file.assets, Find(file.assets / "Scenes")).first;
        return found->second.contains(file.resourceName);
    }

private:
    static std::set<std::string> Find(const fs::path& scenes)
    {
        std::set<std::string> parts;
        std::error_code error;
        // The error_code forms keep a missing or unreadable folder from throwing. The walk then
        // stops, and the parts found up to there are the answer, possibly none.
        for (auto it = fs::recursive_directory_iterator(scenes, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            if (it->path().extension() != ".json")
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            auto document = JsonDocument::Parse(text.str(), it->path().string());
            // A scene that does not parse adds no parts; the error is dropped here.
            if (document)
                CollectIncludes(document.Value()->Root(), parts);
        }
        return parts;
    }
    static void CollectIncludes(const JsonView& json, std::set<std::string>& parts)
    {
        if (json.IsObject()) {
            for (auto& member : json.MemberNames()) {
                JsonView value = *json.Member(member);
                // Includes count at any depth. One that is not a string names no file, so it is
                // searched like any other value.
                if (member == "include" && value.IsString())
                    parts.insert(value.AsString());
                else
                    CollectIncludes(value, parts);
            }
        } else if (json.IsArray()) {
            for (std::size_t i = 0; i < json.Size(); ++i)
                CollectIncludes(json.At(i), parts);
        }
    }

    std::map<fs::path, std::set<std::string>> byAssets_;
};
}

DataErrors CheckSceneFile(const CheckedFile& file, const ComponentTypes& types, TextFitCheck& texts, SceneUse use)
{
    // Making the fresh world current displaces the caller's world, so that one is remembered here.
    // It may be null.
    World* previous = World::Current();
    DataErrors errors;
    {
        // The world is given pointers to settings and resources, so both are declared before it
        // and destroyed after it. The errors are declared outside this block because they outlive
        // the world.
        MemorySettings settings;
        ResourceStore resources(file.assets);
        World world;
        world.MakeCurrent();
        world.SetTypes(&types);
        world.UseServices({.store = &settings, .resources = &resources});
        SceneLoader loader(world, resources, types);
        SceneLoadResult loaded = loader.LoadFile(
            file.resourceName, use == SceneUse::IncludedPart ? SceneLoader::Whole::IncludedPart : SceneLoader::Whole::Scene);
        errors = std::move(loaded.errors);
        // A missing picture or sound only costs a placeholder in the game; shipped data must have them all.
        errors.insert(errors.end(), loaded.warnings.begin(), loaded.warnings.end());
        if (loaded.errors.empty()) {
            auto unreferenced = CheckRequiredReferences(file.path.string(), loaded.roots, types);
            errors.insert(errors.end(), unreferenced.begin(), unreferenced.end());
            // "Scenes/Level5" becomes "Level5", which gets the banner check. "Scenes/Hud/LevelHud"
            // becomes "Hud/LevelHud", which does not start with "Level" and so does not. A name
            // without a slash stays whole, since npos + 1 wraps to 0.
            std::string sceneName = file.resourceName.substr(file.resourceName.find('/') + 1);
            if (sceneName.starts_with("Level")) {
                auto underBanner = CheckBannerClearance(file.path.string(), loaded.roots, types);
                errors.insert(errors.end(), underBanner.begin(), underBanner.end());
            }
            auto unfit = texts.Check(file.assets, file.path.string(), sceneName, loaded.roots);
            errors.insert(errors.end(), unfit.begin(), unfit.end());
        }
    }
    // Walks this file's own JSON and not the loaded objects, so an address written in an included
    // file is not reported against the scene that includes it.
    if (auto document = JsonDocument::Parse(file.text, file.path.string()))
        CheckAddresses(document.Value()->Root(), file.path.string(), errors);
    if (use != SceneUse::BeingMade) {
        auto unsolved = CheckLevelHasReplays(file);
        errors.insert(errors.end(), unsolved.begin(), unsolved.end());
    }
    // Comes after the block above, so the temporary world is gone before the caller's is current
    // again.
    if (previous)
        previous->MakeCurrent();
    return errors;
}

namespace {

// How many components of the file's path the folder covers; 0 when it does not hold the file.
std::size_t Coverage(const fs::path& folder, const fs::path& relative)
{
    // Whole path components are compared, so "Scenes" does not cover "ScenesOld/A.json".
    // "Localization/Ui" covers 2 components of "Localization/Ui/en.json" and 0 of
    // "Localization/Questions/en.json", where the second one differs.
    std::size_t depth = 0;
    auto file = relative.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++file) {
        // A folder written with a trailing slash ends in an empty component, which must not count
        // as a mismatch.
        if (part->empty())
            continue;
        if (file == relative.end() || *part != *file)
            return 0;
        ++depth;
    }
    return depth;
}

// An empty folder holds every file at depth 0, so it serves as the fallback:
// "Localization/Ui/en.json" first gets the "" checker, then the "Localization/Ui" one with depth
// 2. Of equally deep folders the first in the list wins. The result points into checkers, and is
// null when no folder holds the file.
const AssetChecker* CheckerFor(const fs::path& relative, const std::vector<AssetChecker>& checkers)
{
    const AssetChecker* chosen = nullptr;
    std::size_t best = 0;
    for (auto& checker : checkers) {
        std::size_t depth = Coverage(checker.folder, relative);
        bool holds = depth > 0 || checker.folder.empty();
        if (holds && (!chosen || depth > best)) {
            chosen = &checker;
            best = depth;
        }
    }
    return chosen;
}
}

// The lambdas own the shared objects, which therefore live as long as the checkers or any copy of
// them. Scenes and solutions use the same registered types, and all scenes are measured by one
// TextFitCheck.
std::vector<AssetChecker> StandardCheckers()
{
    auto types = std::make_shared<ComponentTypes>();
    RegisterAllComponents(*types);
    auto texts = std::make_shared<TextFitCheck>();
    auto parts = std::make_shared<IncludedParts>();
    return {
        {"", CheckParses},
        {"Scenes",
            [types, texts, parts](const CheckedFile& file) {
                return CheckSceneFile(file, *types, *texts, parts->Holds(file) ? SceneUse::IncludedPart : SceneUse::Scene);
            }},
        {"Animations", CheckClipSet},
        {"Solutions", [types](const CheckedFile& file) { return CheckSolution(file, *types); }},
        {"Localization/Ui", CheckRecordFile<LocalizationUiData>},
        {"Localization/Questions", CheckQuestionFile},
    };
}

// Question files are checked here for their shape alone. Unlike CheckQuestionFile, this does not
// report texts that still carry the untranslated mark.
DataErrors CheckTextFile(const CheckedFile& file)
{
    if (Coverage("Localization/Ui", file.path.lexically_relative(file.assets)) > 0)
        return CheckRecordFile<LocalizationUiData>(file);
    if (Coverage("Localization/Questions", file.path.lexically_relative(file.assets)) > 0)
        return CheckRecordFile<LocalizationQuestionData>(file);
    return CheckParses(file);
}

DataErrors CheckPictureFile(const fs::path& path) { return CheckPicture(path); }

CheckReport CheckAssets(const fs::path& assets, const std::vector<AssetChecker>& checkers)
{
    CheckReport report;
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        report.errors.push_back({assets.string(), "", "there is no assets folder here"});
        return report;
    }
    std::vector<fs::path> files, pictures;
    for (auto it = fs::recursive_directory_iterator(assets, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(it->path());
        else if (it->is_regular_file() && (it->path().extension() == ".svg" || it->path().extension() == ".png"))
            pictures.push_back(it->path());
    // A listing that breaks off is an error in itself, but the files found before it are still
    // checked.
    if (error)
        report.errors.push_back({assets.string(), "", "cannot list the folder: " + error.message()});
    // The order in which a directory is listed is unspecified; sorting gives the report the same
    // order on every run.
    std::sort(files.begin(), files.end());

    // A file included by several scenes reports its own mistakes once.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    auto add = [&](const DataError& found) {
        if (seen.insert({found.file, found.pointer, found.message}).second)
            report.errors.push_back(found);
    };
    for (auto& path : files) {
        fs::path relative = path.lexically_relative(assets);
        const AssetChecker* checker = CheckerFor(relative, checkers);
        if (!checker)
            continue;
        // Counted before reading, so a file that cannot be read still counts as one the folder
        // holds.
        ++report.filesChecked;
        std::string text;
        if (int failure = FileRead::Whole(path, FileRead::dataLimit, text)) {
            add({path.string(), "", "cannot read the file (" + FileRead::Problem(failure, FileRead::dataLimit) + ")"});
            continue;
        }
        // replace_extension changes relative in place, so the checker is chosen before this.
        // "Scenes/Main.json" gives "Scenes/Main", and generic_string writes forward slashes on
        // every platform, which the lookup of included parts and the cutting of the scene name
        // rely on.
        CheckedFile file{assets, path, relative.replace_extension().generic_string(), std::move(text)};
        for (auto& found : checker->check(file))
            add(found);
    }
    std::sort(pictures.begin(), pictures.end());
    for (auto& path : pictures) {
        ++report.filesChecked;
        for (auto& found : CheckPicture(path))
            add(found);
    }
    // A wrong --assets path must not pass as a folder without mistakes.
    if (report.filesChecked == 0 && report.errors.empty()) {
        report.errors.push_back({assets.string(), "", "the folder holds no scene, text or picture file to check"});
        return report;
    }
    // These errors go through add as well, so one that repeats an earlier file, pointer and
    // message is left out.
    for (auto& found : CheckGameData(assets))
        add(found);
    return report;
}

int RunCheck(const fs::path& assets, std::ostream& out)
{
    CheckReport report = CheckAssets(assets);
    for (auto& error : report.errors)
        out << error.Describe() << "\n";
    // Gives "1 file" but "0 files" and "3 files".
    auto count = [](std::size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); };
    if (report.errors.empty()) {
        out << count(report.filesChecked, "file", "files") << " checked, no errors\n";
        return ExitCode::success;
    }
    out << count(report.errors.size(), "error", "errors") << "\n";
    return ExitCode::failure;
}
