// What `outwit --edit` checks before it builds the shown scene again, so that
// a file that no longer loads is named in the window instead of played half:
// the scene with the files it includes as `outwit check` checks them (a
// level being made needs no solution yet), every localization file, and
// every picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/LiveReload.h"
#include "platform/Result.h"

class ComponentTypes;
class TextFitCheck;

class EditCheck {
public:
    explicit EditCheck(std::filesystem::path font = {});
    ~EditCheck();

    DataErrors Check(const std::filesystem::path& assets, const std::string& scene);
    // A live reload's check, measuring texts with this font (empty: the game's own).
    static LiveReload::Check For(const std::filesystem::path& font);

private:
    std::unique_ptr<ComponentTypes> types_;
    // Kept from check to check: opening the fonts at every size is most of a first check.
    std::unique_ptr<TextFitCheck> texts_;
    // What each picture gave, by its file's time and size when it was checked:
    // only a changed picture is read again.
    struct CheckedPicture {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        DataErrors errors;
    };
    std::map<std::filesystem::path, CheckedPicture> pictures_;
};
