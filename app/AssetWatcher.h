// Tells which files of the assets folder changed, for `outwit --edit`: the
// kernel's notices where Linux gives them, else a look at every file's time
// and size a few times a second. Only the kinds a scene is made of count
// (scenes and texts, pictures, sounds), so an editor's swap and backup files
// reload nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class AssetWatcher {
public:
    enum class Method { Notify, Poll };
    // How often the polling method looks, in seconds.
    static constexpr double pollInterval = 0.25;

    // Notify falls back to Poll when the kernel refuses (no inotify, too many watches).
    explicit AssetWatcher(std::filesystem::path folder, Method preferred = Method::Notify);
    ~AssetWatcher();
    AssetWatcher(const AssetWatcher&) = delete;
    AssetWatcher& operator=(const AssetWatcher&) = delete;

    Method InUse() const { return method_; }
    const std::filesystem::path& Folder() const { return folder_; }
    // The files changed, made or removed since the last call, relative to the
    // folder ("Scenes/Level5.json"), each once; never waits. nowSeconds is
    // any steady clock, for the polling method's pace.
    std::vector<std::string> Changes(double nowSeconds);

    // Whether a file of this name is one a scene can be made of.
    static bool Watched(const std::filesystem::path& file);

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    using Stamps = std::map<std::string, Stamp>;
    Stamps Scan() const;
    bool StartNotify();
    void WatchFolder(const std::filesystem::path& folder);
    void WatchNewFolder(const std::filesystem::path& folder, std::vector<std::string>& changed);
    void ReadNotices(std::vector<std::string>& changed);

    std::filesystem::path folder_;
    Method method_ = Method::Poll;
    // Notify: the inotify descriptor and each watched folder by its watch.
    int notify_ = -1;
    std::map<int, std::filesystem::path> watches_;
    // Poll: what the last look found.
    Stamps stamps_;
    double lastPoll_ = -1;
};
