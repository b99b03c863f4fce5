#include "engine/FileSettings.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

bool ParseSettings(const std::string& text, std::map<std::string, MemorySettings::Value, std::less<>>& values, std::string* problem)
{
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (problem)
            *problem = parsed.is_discarded() ? "it is not valid JSON" : "it is not a JSON object";
        return false;
    }
    values.clear();
    for (auto& [key, value] : parsed.items()) {
        if (value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX)
            values.emplace(key, static_cast<int>(value.get<long long>()));
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else {
            if (problem)
                *problem = "the value of \"" + key + "\" is neither an integer nor a string";
            return false;
        }
    }
    return true;
}

std::string SettingsToJson(const std::map<std::string, MemorySettings::Value, std::less<>>& values)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, value] : values) {
        if (auto* number = std::get_if<int>(&value))
            out[key] = *number;
        else
            out[key] = std::get<std::string>(value);
    }
    return out.dump(2) + "\n";
}

std::unique_ptr<FileSettings> FileSettings::Open(fs::path file, std::string* report)
{
    std::unique_ptr<FileSettings> settings(new FileSettings(file));
    std::error_code error;
    if (!fs::exists(file, error))
        return settings;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, Value, std::less<>> values;
    std::string problem;
    if (in.bad() || !ParseSettings(text.str(), values, &problem)) {
        // Keep the player's file for inspection; start from defaults beside it.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        fs::path aside = file;
        aside += ".unreadable-" + std::to_string(stamp);
        // A second bad file within the same second must not replace the first one kept.
        for (int extra = 1; fs::exists(aside, error); ++extra) {
            aside = file;
            aside += ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(extra);
        }
        fs::rename(file, aside, error);
        if (report)
            *report = "The settings file " + file.string() + " cannot be read (" + (problem.empty() ? "read error" : problem)
                + "); it was moved to " + aside.string() + " and the game starts from defaults";
        return settings;
    }
    settings->Replace(std::move(values));
    return settings;
}

bool FileSettings::Write()
{
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    fs::path temporary = file_;
    temporary += ".tmp";
    std::string text = SettingsToJson(Values());
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = descriptor >= 0;
    if (ok) {
        std::size_t done = 0;
        while (ok && done < text.size()) {
            ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            if (ok)
                done += static_cast<std::size_t>(written);
        }
        ok = ::fsync(descriptor) == 0 && ok;
        ok = ::close(descriptor) == 0 && ok;
    }
    // The rename is the moment the new contents replace the old, whole.
    if (ok)
        ok = ::rename(temporary.c_str(), file_.c_str()) == 0;
    if (ok) {
        int folder = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    } else {
        ::unlink(temporary.c_str());
    }
    lastWriteOk_ = ok;
    return ok;
}

fs::path FileSettings::DefaultProfileFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "outwit";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "outwit";
    return fs::path(".outwit");
}
