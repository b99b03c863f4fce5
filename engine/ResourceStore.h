// Resources by name under one assets folder: text (JSON) files, pictures
// (PNG or SVG) and sounds (WAV). Names are relative and may not leave the
// folder. Pictures and sounds are cached and decoded on first use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"
#include "platform/Result.h"

struct PictureData {
    std::string name;
    std::filesystem::path file;  // empty when missing
    bool decoded = false;
    bool missing = false;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // row 0 is the top row, as in the file
    // Whatever the desktop renderer keeps for it (a texture).
    std::shared_ptr<void> rendererCache;
};

struct SoundData {
    std::string name;
    std::filesystem::path file;
    bool decoded = false;
    bool missing = false;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono
};

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // The file for a name and extension, or an error that says why not.
    Result<std::filesystem::path> Resolve(std::string_view name, std::string_view extension) const;
    Result<std::string> LoadText(std::string_view name) const;
    Picture LoadPicture(std::string_view name);
    SoundClip LoadSound(std::string_view name);

    // Decodes pixels (needed for hit tests on alpha and for drawing).
    static void Decode(PictureData& picture);
    static void Decode(SoundData& sound);
    // Names reported missing so far, each once.
    const std::set<std::string>& MissingNames() const { return missing_; }

private:
    std::optional<std::filesystem::path> FindWithExtensions(std::string_view name, std::initializer_list<const char*> extensions) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<PictureData>, std::less<>> pictures_;
    std::map<std::string, std::shared_ptr<SoundData>, std::less<>> sounds_;
    std::set<std::string> missing_;
};

// A resource name is a relative path of plain segments: no absolute path, no
// "..", no backslash or NUL. Returns the reason when it is not.
std::optional<std::string> InvalidResourceName(std::string_view name);
