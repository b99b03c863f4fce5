/*
 * Finds changed asset files in a folder tree by one of two routes and reports them as sorted paths
 * relative to that folder. The constructor settles the route: inotify if every folder could be
 * watched, otherwise a first scan to compare later ones with. Each call to Changes then either
 * drains the waiting notices or, at a limited pace, scans again and compares. If a watch is
 * refused later on, ReadNotices switches the object to scanning, and it never switches back.
 */
#include "app/AssetWatcher.h"

#include <algorithm>
#include <set>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#define OUTWIT_HAS_INOTIFY 1
#endif

namespace fs = std::filesystem;

// Goes by the name alone, so it also answers for a file that is already removed. The extension
// must match in lower case.
bool AssetWatcher::Watched(const fs::path& file)
{
    static const std::set<std::string> kinds = {".json", ".svg", ".png", ".wav"};
    std::string name = file.filename().string();
    // Hidden files are an editor's own (".Level5.json.swp", ".#Level5.json").
    return !name.empty() && name[0] != '.' && kinds.contains(file.extension().string());
}

AssetWatcher::AssetWatcher(fs::path folder, Method preferred)
    : folder_(std::move(folder))
{
    if (preferred == Method::Notify && StartNotify()) {
        method_ = Method::Notify;
        return;
    }
    method_ = Method::Poll;
    // The files already there are the starting point, so the first call to Changes does not report
    // them as new.
    stamps_ = Scan();
}

AssetWatcher::~AssetWatcher()
{
#ifdef OUTWIT_HAS_INOTIFY
    if (notify_ >= 0)
        close(notify_);
#endif
}

AssetWatcher::Stamps AssetWatcher::Scan() const
{
    Stamps found;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder_, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !Watched(it->path()))
            continue;
        Stamp stamp{it->last_write_time(fileError), it->file_size(fileError)};
        // Keys use forward slashes on every platform, the same form the notices are reported in.
        if (!fileError)
            found[it->path().lexically_relative(folder_).generic_string()] = stamp;
    }
    return found;
}

bool AssetWatcher::StartNotify()
{
#ifdef OUTWIT_HAS_INOTIFY
    // Non-blocking, because ReadNotices reads until nothing is left and would otherwise hang
    // there. An inotify watch covers one folder and not its subfolders, hence the walk below.
    notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ < 0)
        return false;
    WatchFolder(folder_);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder_, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_directory(error))
            WatchFolder(it->path());
    // A folder left unwatched would miss its changes without a word: poll instead.
    if (watches_.empty() || notify_ < 0 || error) {
        if (notify_ >= 0)
            close(notify_);
        // Marks the descriptor as closed, so the destructor does not close it a second time.
        notify_ = -1;
        watches_.clear();
        return false;
    }
    return true;
#else
    return false;
#endif
}

void AssetWatcher::WatchFolder(const fs::path& folder)
{
#ifdef OUTWIT_HAS_INOTIFY
    if (notify_ < 0)
        return;
    // A plain write is not asked for, so a file is reported when its writer closes it and not
    // halfway through. The move events catch editors that save to another name and rename it into
    // place.
    constexpr std::uint32_t events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_DELETE_SELF;
    int watch = inotify_add_watch(notify_, folder.c_str(), events | IN_ONLYDIR);
    if (watch < 0) {
        // Out of watches (fs.inotify.max_user_watches): the whole folder is polled.
        close(notify_);
        notify_ = -1;
        return;
    }
    // The kernel returns the same number for a folder it already watches, so watching one twice
    // merely sets its path again.
    watches_[watch] = folder;
#else
    (void)folder;
#endif
}

void AssetWatcher::WatchNewFolder(const fs::path& folder, std::vector<std::string>& changed)
{
    // The watch must come before the listing: a file made in between may then be noticed twice,
    // which Changes evens out, whereas the other order could miss it.
    WatchFolder(folder);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError))
            WatchFolder(it->path());
        else if (it->is_regular_file(kindError) && Watched(it->path()))
            changed.push_back(it->path().lexically_relative(folder_).generic_string());
    }
}

void AssetWatcher::ReadNotices(std::vector<std::string>& changed)
{
#ifdef OUTWIT_HAS_INOTIFY
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        ssize_t length = read(notify_, buffer, sizeof buffer);
        // Either the queue is empty or WatchFolder has closed the descriptor while a new folder
        // was being added; the check after the loop tells the two apart.
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event is followed by len bytes of name, so the step varies. It is taken before
            // any continue below, or the loop would stay on the same event.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            auto folder = watches_.find(event->wd);
            // Notices without a name concern the watched folder itself, not a file in it.
            if (folder == watches_.end() || event->len == 0)
                continue;
            fs::path file = folder->second / event->name;
            if (event->mask & IN_ISDIR) {
                // A new folder (a level's pictures) is watched from now on;
                // what was made in it before its watch began is a change too.
                if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    WatchNewFolder(file, changed);
                continue;
            }
            // A file made empty is written next; its close says when it is whole.
            if ((event->mask & IN_CREATE) && !(event->mask & IN_MOVED_TO))
                continue;
            if (Watched(file))
                changed.push_back(file.lexically_relative(folder_).generic_string());
        }
    }
    if (notify_ < 0) {
        // A folder could not be watched: from now on every file is looked at.
        watches_.clear();
        method_ = Method::Poll;
        // Later scans are compared with this one. What was gathered from notices before the switch
        // is still returned by the running call.
        stamps_ = Scan();
    }
#else
    (void)changed;
#endif
}

std::vector<std::string> AssetWatcher::Changes(double nowSeconds)
{
    std::vector<std::string> changed;
    if (method_ == Method::Notify) {
        // After a look at 10.0, a call at 10.1 returns nothing and one at 10.25 scans again. The
        // first call scans at once, as does one whose clock has gone back.
        ReadNotices(changed);
    } else if (lastPoll_ < 0 || nowSeconds - lastPoll_ >= pollInterval || nowSeconds < lastPoll_) {
        lastPoll_ = nowSeconds;
        Stamps now = Scan();
        for (auto& [name, stamp] : now)
            if (auto before = stamps_.find(name); before == stamps_.end() || !(before->second == stamp))
                changed.push_back(name);
        // The loop above finds new and altered files; those missing from the new scan can only be
        // found from the old one.
        for (auto& [name, stamp] : stamps_)
            if (!now.contains(name))
                changed.push_back(name);
        stamps_ = std::move(now);
    }
    // One save can raise several notices, and unique drops only neighbouring duplicates, so
    // sorting has to come first.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}
