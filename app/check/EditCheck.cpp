/*
 * Checks one scene, the localization files and the pictures of an assets folder, and returns the
 * errors without repeats. An EditCheck keeps its component types, text measurer and picture
 * results between calls of Check, so it pays to use one object again and again, as the function
 * returned by For does.
 */
#include "app/check/EditCheck.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/GameTypes.h"
#include "app/check/CheckCommand.h"
#include "app/check/TextFitCheck.h"
#include "engine/FileRead.h"
#include "platform/ComponentTypes.h"

namespace fs = std::filesystem;

namespace {
// A folder that is missing or cannot be listed gives the files found until then, possibly none,
// and no error. Sorting keeps the errors in the same order from check to check.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::initializer_list<const char*> extensions)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && std::find(extensions.begin(), extensions.end(), it->path().extension()) != extensions.end())
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// Reads a file as `outwit check` does; false with the error added when it cannot.
bool Read(const fs::path& assets, const fs::path& path, CheckedFile& file, DataErrors& errors)
{
    std::string text;
    if (int failure = FileRead::Whole(path, FileRead::dataLimit, text)) {
        errors.push_back({path.string(), "", "cannot read the file (" + FileRead::Problem(failure, FileRead::dataLimit) + ")"});
        return false;
    }
    fs::path relative = path.lexically_relative(assets);
    file = CheckedFile{assets, path, relative.replace_extension().generic_string(), std::move(text)};
    return true;
}
}

EditCheck::EditCheck(fs::path font)
    : types_(std::make_unique<ComponentTypes>())
    , texts_(std::make_unique<TextFitCheck>(font))
{
    RegisterAllComponents(*types_);
}

// Defined here because destroying the unique_ptr members needs the complete types, which the
// header only declares.
EditCheck::~EditCheck() = default;

DataErrors EditCheck::Check(const fs::path& assets, const std::string& scene)
{
    DataErrors errors;
    CheckedFile file;
    // A changed translation is measured as it is now.
    texts_->ForgetTexts();
    if (Read(assets, assets / "Scenes" / (scene + ".json"), file, errors))
        for (auto& found : CheckSceneFile(file, *types_, *texts_, SceneUse::BeingMade))
            errors.push_back(found);
    for (auto& path : FilesUnder(assets / "Localization", {".json"}))
        if (Read(assets, path, file, errors))
            for (auto& found : CheckTextFile(file))
                errors.push_back(found);
    // Built anew on each call and then swapped in for the old map, so results of pictures that
    // were deleted or renamed do not pile up.
    std::map<fs::path, CheckedPicture> pictures;
    for (auto& path : FilesUnder(assets / "Pictures", {".svg", ".png"})) {
        std::error_code error;
        CheckedPicture now{fs::last_write_time(path, error), fs::file_size(path, error), {}};
        auto before = pictures_.find(path);
        if (!error && before != pictures_.end() && before->second.time == now.time && before->second.size == now.size)
            now.errors = before->second.errors;
        else
            now.errors = CheckPictureFile(path);
        errors.insert(errors.end(), now.errors.begin(), now.errors.end());
        pictures.emplace(path, std::move(now));
    }
    pictures_ = std::move(pictures);
    // An included file that is wrong twice over is said once.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    // The set remembers what was met before, so the first of several equal errors stays.
    std::erase_if(errors, [&](const DataError& error) {
        return !seen.insert({error.file, error.pointer, error.message}).second;
    });
    return errors;
}

LiveReload::Check EditCheck::For(const fs::path& font)
{
    // Shared ownership lets copies of the returned function use one EditCheck, with its kept
    // results, and keeps it alive as long as any copy exists.
    auto check = std::make_shared<EditCheck>(font);
    return [check](const fs::path& assets, const std::string& scene) { return check->Check(assets, scene); };
}
