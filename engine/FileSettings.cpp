/*
 * Turns a profile's JSON text into integer and string values, and writes them back through a
 * temporary file renamed over the old one. Open reads and parses once and settles whether later
 * saves are allowed; Changed marks the values dirty, Flush decides whether to try, and Write does
 * the saving. Write depends on what Open and ReadAsWrongKind left behind: a filled doNotReplace_
 * stops every save, and originalBytes_ with keepOriginalBeforeReplacing_ makes it put the old
 * contents aside first.
 */
#include "engine/FileSettings.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileRead.h"
#include "platform/Application.h"

namespace fs = std::filesystem;

namespace {
std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

std::string SystemError(int number) { return std::strerror(number); }

// A whole number that fits 32 bits, whether written as 7 or 7.0.
std::optional<int> AsStoredInteger(const nlohmann::json& value)
{
    // Unsigned comes first because is_number_integer is also true for unsigned numbers, and
    // reading a huge one as signed would wrap: 18446744073709551615 would pass as -1.
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= INT32_MAX
            ? std::optional<int>(static_cast<int>(value.get<unsigned long long>()))
            : std::nullopt;
    if (value.is_number_integer())
        return value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX
            ? std::optional<int>(static_cast<int>(value.get<long long>()))
            : std::nullopt;
    if (value.is_number_float()) {
        double number = value.get<double>();
        // The range is checked before the cast, since converting a double that int cannot hold is
        // undefined. 7.5 fails the trunc test, 3e9 the range test.
        if (number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX)
            return static_cast<int>(number);
    }
    return std::nullopt;
}

std::string Describe(const nlohmann::json& value)
{
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Where a save lands: the file itself, or the file a link (or a chain of
// links) names, so a profile kept elsewhere through a link stays there.
// Empty, with the reason, when nothing may be saved there.
fs::path SaveTarget(const fs::path& file, std::string* problem)
{
    fs::path target = file;
    std::error_code error;
    // One link is followed per turn, and the 41st is refused, so links that lead in a circle end
    // in a problem instead of an endless loop.
    for (int hops = 0; fs::is_symlink(target, error); ++hops) {
        fs::path next = fs::read_symlink(target, error);
        if (error || hops == 40) {
            *problem = "the settings file " + file.string() + " is a link that cannot be followed";
            return {};
        }
        // A relative link counts from the folder of the link, not from the working folder:
        // /a/settings.json naming ../b/s.json leads to /a/../b/s.json.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    struct stat status { };
    // When stat fails, as it does for a file that does not exist yet, the target is accepted and
    // the save creates it.
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            *problem = "the settings file " + file.string() + " is not a regular file (" + target.string() + ")";
            return {};
        }
        // Replacing a file needs only the folder's leave: a file the player
        // made read-only is respected here.
        if ((status.st_mode & 0222) == 0) {
            *problem = "the settings file " + file.string() + " is read-only; the game does not save over it";
            return {};
        }
    }
    return target;
}

// Finds a free name beside the file. exists follows links and so misses one that leads nowhere,
// hence the is_symlink test as well. With a stamp of 100 the endings tried are .unreadable-100,
// .unreadable-100-1, .unreadable-100-2 and so on.
fs::path AsideName(const fs::path& file)
{
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::error_code error;
    fs::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    // A second bad file within the same second must not replace the first one kept.
    for (int extra = 1; fs::exists(aside, error) || fs::is_symlink(aside, error); ++extra) {
        aside = file;
        aside += ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(extra);
    }
    return aside;
}

// A new or renamed entry is sure to survive a crash only once its folder is flushed too. This is a
// best effort: a failure is not reported, as the file itself is already in place.
void SyncFolder(const fs::path& file)
{
    int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Writes bytes to a new file, whole, or reports why not.
bool WriteNewFile(const fs::path& file, const std::string& bytes, int flags, std::string* problem)
{
    // The caller's flags decide what happens to an existing file: O_EXCL refuses it, O_TRUNC
    // empties it. The mode 0600 applies only when the file is created here.
    int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (descriptor < 0) {
        *problem = "cannot create " + file.string() + ": " + SystemError(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // write may take fewer bytes than asked, so the loop goes on from done. A return of 0 sets
        // no errno and is reported as a full disk.
        if (written <= 0) {
            *problem = "cannot write " + file.string() + ": " + SystemError(written < 0 ? errno : ENOSPC);
            ::close(descriptor);
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    // The contents must reach the disk before Write renames the file; otherwise a crash could
    // leave the final name on an empty or partial file.
    if (::fsync(descriptor) != 0) {
        *problem = "cannot write " + file.string() + ": " + SystemError(errno);
        ::close(descriptor);
        return false;
    }
    if (::close(descriptor) != 0) {
        *problem = "cannot write " + file.string() + ": " + SystemError(errno);
        return false;
    }
    return true;
}
}

ParsedSettings ParseSettings(const std::string& text)
{
    ParsedSettings parsed;
    std::set<std::string> seen, repeated;
    int depth = 0;
    nlohmann::json document;
    try {
        // The finished document holds one value per key, so repeats can be noticed only while
        // parsing. Depth is 1 directly inside the outermost object: in {"a":1,"b":{"a":2}} the
        // inner "a" is at depth 2 and does not count as a repeat.
        document = nlohmann::json::parse(text, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
            using Event = nlohmann::json::parse_event_t;
            if (event == Event::object_start || event == Event::array_start)
                ++depth;
            else if (event == Event::object_end || event == Event::array_end)
                --depth;
            else if (event == Event::key && depth == 1 && !seen.insert(value.get<std::string>()).second)
                repeated.insert(value.get<std::string>());
            // Returning true keeps the element in the document; the callback only watches.
            return true;
        });
    } catch (const std::exception&) {
        parsed.fileProblem = "it is not valid JSON";
        return parsed;
    }
    if (!document.is_object()) {
        parsed.fileProblem = "it is not a JSON object";
        return parsed;
    }
    for (auto& [key, value] : document.items()) {
        // This does not end the member's handling: its last value is still judged below, so
        // {"a":1,"a":[]} gives two problems and no value.
        if (repeated.contains(key))
            parsed.keyProblems.push_back({"", "/" + JsonPointerToken(key), "appears more than once; the last value is kept"});
        if (auto number = AsStoredInteger(value))
            parsed.values.emplace(key, *number);
        else if (value.is_string())
            parsed.values.emplace(key, value.get<std::string>());
        else
            parsed.keyProblems.push_back({"", "/" + JsonPointerToken(key),
                "the value (" + Describe(value) + ") is neither a 32-bit integer nor a string; it is left out"});
    }
    return parsed;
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
    // A text that is not UTF-8 cannot be JSON; its bad bytes become U+FFFD rather than costing the whole save.
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::unique_ptr<FileSettings> FileSettings::Open(fs::path file, DataErrors* problems)
{
    // Plain new, because make_unique could not reach the private constructor.
    std::unique_ptr<FileSettings> settings(new FileSettings(file));
    const std::string name = file.string();
    DataErrors found;
    auto report = [&](std::string pointer, std::string message) {
        found.push_back({name, std::move(pointer), std::move(message)});
    };
    // Every return below goes through here, so problems is overwritten even when nothing was
    // found. The move must be written out: settings is captured by reference, not local to the
    // lambda, and a unique_ptr cannot be copied.
    auto finish = [&] {
        if (problems)
            *problems = std::move(found);
        return std::move(settings);
    };
    std::string bytes;
    if (int failure = FileRead::Whole(file, FileRead::settingsLimit, bytes)) {
        // No file, or no folder to hold one: a fresh profile.
        if (failure == ENOENT || failure == ENOTDIR)
            return finish();
        // Unreadable is not invalid: the player's progress may be in there, so
        // it stays where it is and nothing is saved over it.
        const std::string why = FileRead::Problem(failure, FileRead::settingsLimit);
        // A filled doNotReplace_ makes every later Write fail with this text before it touches the
        // disk.
        settings->doNotReplace_ = "the settings file " + name + " could not be read at start (" + why + ")";
        report("", "cannot be read (" + why + "); it is left as it is, the game starts from defaults and does not save over it");
        return finish();
    }
    ParsedSettings parsed = ParseSettings(bytes);
    if (!parsed.fileProblem.empty()) {
        fs::path aside = AsideName(file);
        // The new name is in the same folder, so nothing has to be copied; if the file is a link,
        // the link itself is moved. doNotReplace_ stays empty on success, because the old name is
        // now free for a fresh save.
        if (::rename(file.c_str(), aside.c_str()) == 0) {
            SyncFolder(file);
            report("",
                "cannot be read (" + parsed.fileProblem + "); it was moved to " + aside.string()
                    + " and the game starts from defaults");
        } else {
            int failure = errno;
            settings->doNotReplace_ = "the unreadable settings file " + name + " could not be moved aside";
            report("",
                "cannot be read (" + parsed.fileProblem + ") and could not be moved aside (" + SystemError(failure)
                    + "); it is left as it is, the game starts from defaults and does not save over it");
        }
        return finish();
    }
    settings->Replace(std::move(parsed.values));
    if (!parsed.keyProblems.empty()) {
        for (auto& problem : parsed.keyProblems)
            report(problem.pointer, problem.message);
        std::string where;
        if (settings->KeepCopyAside(bytes, &where))
            report("", "keeps every other value; a copy of it as it was is kept in " + where);
        else
            report("", "keeps every other value, but no copy of it as it was could be kept: " + where);
    } else {
        // No copy of this file has been made, so its bytes wait here in case ReadAsWrongKind later
        // asks Write to put them aside.
        settings->originalBytes_ = std::move(bytes);
    }
    return finish();
}

// Retry::Now makes one last attempt even if the previous write failed and nothing has changed
// since. After Abandon nothing is dirty, so nothing is written.
FileSettings::~FileSettings() { Flush(Retry::Now); }

void FileSettings::Changed()
{
    dirty_ = true;
    changedSinceFailure_ = true;
}

void FileSettings::ReadAsWrongKind(std::string_view key) const
{
    std::string name(key);
    // Each key is reported once for the life of this object, however often the game reads it.
    if (std::find(wrongKindReported_.begin(), wrongKindReported_.end(), name) != wrongKindReported_.end())
        return;
    wrongKindReported_.push_back(name);
    // The bytes as they were go aside before the value is replaced, so a
    // hand-edited "seven" is never silently lost.
    keepOriginalBeforeReplacing_ = true;
    auto found = Values().find(key);
    if (found == Values().end())
        return;
    // Once the file has been written in this run it holds the values as they
    // are in memory, the wrong one included: those go aside then.
    if (originalBytes_.empty())
        originalBytes_ = SettingsToJson(Values());
    std::string held = std::holds_alternative<int>(found->second) ? std::to_string(std::get<int>(found->second))
                                                                  : Quoted(std::get<std::string>(found->second));
    Log::Error(DataError{file_.string(), "/" + JsonPointerToken(name),
        "holds " + held + ", not the kind of value the game reads there; the default is used"});
}

// On success where receives the path of the copy, on failure the reason. O_EXCL makes the creation
// fail if the name was taken after AsideName found it free, so no earlier copy is overwritten.
bool FileSettings::KeepCopyAside(const std::string& bytes, std::string* where)
{
    fs::path aside = AsideName(file_);
    if (!WriteNewFile(aside, bytes, O_EXCL, where))
        return false;
    SyncFolder(aside);
    *where = aside.string();
    return true;
}

FileSettings::FlushResult FileSettings::Flush(Retry retry)
{
    // After a failed write changedSinceFailure_ is false, so a plain Flush returns here each frame
    // until Changed sets it again; Retry::Now skips that wait but still needs dirty_.
    if (!dirty_ || (retry == Retry::AfterNextChange && !changedSinceFailure_))
        return FlushResult::NothingToDo;
    return Write() ? FlushResult::Written : FlushResult::Failed;
}

bool FileSettings::Write()
{
    // dirty_ is left as it was, so pending values stay pending after a failure.
    auto fail = [this](std::string problem) {
        lastWriteOk_ = false;
        lastProblem_ = std::move(problem);
        ++failedWrites_;
        changedSinceFailure_ = false;
        return false;
    };
    if (!doNotReplace_.empty())
        return fail(doNotReplace_);
    // The copy has to exist before the file is replaced. If it cannot be made, the flag and the
    // bytes both stay, and the next attempt starts with the copy again. Once it is made the bytes
    // are cleared, so a failure further down does not lead to a second copy on the retry.
    if (keepOriginalBeforeReplacing_ && !originalBytes_.empty()) {
        std::string where;
        if (!KeepCopyAside(originalBytes_, &where))
            return fail("no copy of the settings file as it was could be kept: " + where);
        Log::Error(DataError{file_.string(), "", "as it was is kept in " + where});
        originalBytes_.clear();
    }
    keepOriginalBeforeReplacing_ = false;
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error)
        return fail("cannot create the profile folder " + file_.parent_path().string() + ": " + error.message());
    std::string refused;
    const fs::path target = SaveTarget(file_, &refused);
    if (target.empty())
        return fail(refused);
    // Placed beside the resolved target and not beside the link, so the rename stays within one
    // folder and replaces the file the link names, leaving the link intact.
    fs::path temporary = target;
    temporary += ".tmp";
    std::string problem;
    if (!WriteNewFile(temporary, SettingsToJson(Values()), O_TRUNC, &problem)) {
        ::unlink(temporary.c_str());
        return fail(problem);
    }
    // The rename is the moment the new contents replace the old, whole.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        int failure = errno;
        ::unlink(temporary.c_str());
        return fail("cannot replace " + target.string() + ": " + SystemError(failure));
    }
    SyncFolder(target);
    lastWriteOk_ = true;
    lastProblem_.clear();
    dirty_ = false;
    changedSinceFailure_ = true;
    // The start-up bytes no longer match the file. If a wrong kind is found later, ReadAsWrongKind
    // rebuilds the text from the values in memory.
    originalBytes_.clear();
    // Called last, so the callback already sees the write recorded as successful and nothing
    // unsaved.
    if (afterWrite)
        afterWrite();
    return true;
}

fs::path FileSettings::DefaultProfileFolder()
{
    // A variable that is set but empty counts as unset. With neither variable usable, the profile
    // goes to .outwit in the working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "outwit";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "outwit";
    return fs::path(".outwit");
}
