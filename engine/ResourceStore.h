// Resources by name under one assets folder: text (JSON) files, pictures
// (PNG or SVG) and sounds (WAV). Names are relative and may not leave the
// folder. Pictures and sounds are cached and decoded on first use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Picture.h"
#include "platform/Result.h"

// A picture's pixels are not kept: the size is read once, the renderer
// rasterizes at the size it draws and keeps only its texture, and only a
// picture that is hit-tested on alpha keeps an alpha mask.
struct PictureData {
    std::string name;
    std::filesystem::path file;  // empty when missing
    bool decoded = false;        // the size (or that it cannot be read) is known
    bool missing = false;
    bool vector = false;  // SVG: sharp at any size
    int width = 0;        // the file's own size
    int height = 0;
    bool alphaDecoded = false;
    std::vector<unsigned char> alpha;  // width x height, row 0 at the top; hit tests only
    // Whatever the desktop renderer keeps for it (a texture).
    std::shared_ptr<void> rendererCache;
};

// Pixels of a picture rasterized for drawing: RGBA, row 0 at the top.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

struct SoundData {
    std::string name;
    std::filesystem::path file;
    bool decoded = false;
    bool missing = false;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono; decoded only for playing
    // The length, read from the file's header without decoding it: a
    // headless run times sounds but never plays them.
    bool lengthRead = false;
    double seconds = 0;
};

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // The file for a name and extension, or an error that says why not.
    Result<std::filesystem::path> Resolve(std::string_view name, std::string_view extension) const;
    // The file a text resource is read from, for messages about its contents.
    std::string TextFile(std::string_view name) const { return (root_ / (std::string(name) + ".json")).string(); }
    Result<std::string> LoadText(std::string_view name) const;
    Picture LoadPicture(std::string_view name);
    SoundClip LoadSound(std::string_view name);

    // Reads the picture's size (and whether it can be read at all).
    static void Decode(PictureData& picture);
    // RGBA pixels at the given size for a vector picture, at the file's own
    // size for the others (0 asks for the file's size); empty when the file
    // cannot be read, which also marks the picture missing.
    static PicturePixels Rasterize(PictureData& picture, int width = 0, int height = 0);
    // Pictures rasterized so far in this process, for the texture cache's
    // measurements: a still screen must rasterize nothing.
    static std::uint64_t Rasterizations();
    static void Decode(SoundData& sound);
    // Seconds of sound in a WAV file by its header; nullopt when the header
    // cannot be read that way.
    static std::optional<double> WavSeconds(const std::filesystem::path& file);
    // Pictures some object still holds (the others have been freed).
    std::size_t PicturesInUse() const;
    // Names reported missing so far, each once.
    const std::set<std::string>& MissingNames() const { return missing_; }
    // Forgets what it knew of the folder (its files, the pictures and sounds
    // it handed out, the names it reported missing), so that files changed
    // since are read anew (`outwit --edit`). What an object holds stays as it
    // is until the object goes: a scene built again gets the new files.
    void Forget();
    // How many times it forgot: what is derived from its files (the clip
    // sets) is read again when this moves.
    std::uint64_t Generation() const { return generation_; }

private:
    // The assets folder's files, listed once at the first lookup, so that a
    // lookup (every name a scene names, each extension tried, each language
    // suffix) asks the table instead of the file system.
    struct FileTable {
        std::unordered_set<std::string> files;  // "Scenes/Level1.json"
        // Links that lead out of the folder, files or folders.
        std::vector<std::string> outside;
        std::string problem;  // why the folder could not be listed
    };
    const FileTable& Files() const;
    std::optional<std::filesystem::path> FindWithExtensions(
        std::string_view name, std::initializer_list<const char*> extensions) const;

    std::filesystem::path root_;
    mutable std::optional<FileTable> files_;
    // Weak: a picture no loaded object uses any more is freed with its texture.
    std::map<std::string, std::weak_ptr<PictureData>, std::less<>> pictures_;
    std::map<std::string, std::shared_ptr<SoundData>, std::less<>> sounds_;
    std::set<std::string> missing_;
    std::uint64_t generation_ = 0;
};

// A resource name is a relative path of plain segments: no absolute path, no
// "..", no backslash or NUL. Returns the reason when it is not.
std::optional<std::string> InvalidResourceName(std::string_view name);
// Whether a resolved file lies under a resolved folder, comparing whole path components.
bool IsWithinFolder(const std::filesystem::path& file, const std::filesystem::path& folder);
