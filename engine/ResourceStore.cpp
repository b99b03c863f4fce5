/*
 * Maps resource names to files under one folder and loads their contents on demand. A name passes
 * InvalidResourceName and then the folder listing that Files builds at the first lookup, so
 * Resolve is the gate that LoadText, LoadPicture and LoadSound share. Loading a picture or sound
 * only creates a record naming its file; Decode, Rasterize and WavSeconds read that file once a
 * size, pixels or a length is needed. The records are shared by the handles given out, and their
 * flags are set before the work starts, so a failed step is not repeated. Forget drops the listing
 * and the caches together.
 */
#include "engine/ResourceStore.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/FileRead.h"
#include "engine/MediaLibraries.h"
#include "engine/PictureFile.h"
#include "platform/Application.h"

// Judges the text alone and reports the first rule broken. A nullopt means that the name is
// acceptable, not that such a file exists.
std::optional<std::string> InvalidResourceName(std::string_view name)
{
    if (name.empty())
        return "the name is empty";
    if (name.front() == '/' || name.front() == '~')
        return "the name is an absolute path";
    for (char c : name)
        if (c == '\\' || c == '\0' || c == ':')
            return "the name holds a character that is not allowed";
    std::size_t start = 0;
    // The bound includes name.size() so that a trailing slash is noticed: for "a/" the second
    // round starts at 2, finds an empty segment and refuses the name.
    while (start <= name.size()) {
        auto slash = name.find('/', start);
        std::string_view segment = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment == ".." || segment == ".")
            return "the name leaves the assets folder";
        if (segment.empty())
            return "the name has an empty segment";
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return std::nullopt;
}

// Walks both paths in step and succeeds once the folder's components are used up, so a folder lies
// within itself. Both must be resolved beforehand, because ".." is compared like any other
// component: "/data/assets/../x" would pass for "/data/assets".
bool IsWithinFolder(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    auto part = file.begin();
    for (auto& component : folder) {
        // A trailing separator leaves an empty last component.
        if (component.empty())
            continue;
        if (part == file.end() || *part != component)
            return false;
        ++part;
    }
    return true;
}

ResourceStore::ResourceStore(std::filesystem::path root)
    : root_(std::move(root))
{
}

namespace {
// Lists a folder of the assets into the table, following links that stay
// inside; "inside" is decided on resolved paths, whole component by
// component ("assets-private" is not under "assets"). `path` holds the
// resolved folders being listed, so a link back up is not listed again.
void ListFolder(const std::filesystem::path& folder, const std::string& prefix, const std::filesystem::path& root,
    std::vector<std::filesystem::path>& path, std::unordered_set<std::string>& files, std::vector<std::string>& outside)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error_code overloads a folder that cannot be opened does not throw; it adds no
    // entries.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = prefix + entry->path().filename().string();
        std::error_code failed;
        // For an entry that is no link, the parent's resolved path plus its name is already
        // resolved.
        fs::path resolved = path.back() / entry->path().filename();
        if (entry->is_symlink(failed)) {
            resolved = fs::weakly_canonical(entry->path(), failed);
            if (failed || !IsWithinFolder(resolved, root)) {
                // Recorded under its name in the assets, not its target, because Resolve compares
                // requested names with it.
                outside.push_back(name);
                continue;
            }
        }
        if (entry->is_directory(failed)) {
            // Only folders on the way down are compared. Two links to one folder are therefore
            // both listed, each under its own name, while a link to a folder now being listed
            // would recurse without end.
            if (std::find(path.begin(), path.end(), resolved) != path.end())
                continue;
            // Push and pop must stay paired, since path.back() has to be the folder whose entries
            // are being read.
            path.push_back(resolved);
            ListFolder(entry->path(), name + "/", root, path, files, outside);
            path.pop_back();
        } else if (entry->is_regular_file(failed)) {
            files.insert(std::move(name));
        }
    }
}
}

// Filled by the first call and kept until Forget. A failure is kept too, so later lookups report
// the same problem without trying again.
const ResourceStore::FileTable& ResourceStore::Files() const
{
    if (files_)
        return *files_;
    files_.emplace();
    std::error_code error;
    auto canonicalRoot = std::filesystem::canonical(root_, error);
    if (error) {
        files_->problem = "the assets folder cannot be resolved: " + error.message();
        return *files_;
    }
    std::vector<std::filesystem::path> path{canonicalRoot};
    // Walks root_ as given but compares with the canonical root, because links resolve to
    // canonical paths. If root_ were itself reached through a link, comparing with it would put
    // the inner links outside.
    ListFolder(root_, "", canonicalRoot, path, files_->files, files_->outside);
    return *files_;
}

// Checks the name, then the folder, then links leading out, and only then whether the file exists,
// so the error gives the real reason. The table is matched by exact spelling: "icon" does not find
// "Icon.png", even where the file system ignores case.
Result<std::filesystem::path> ResourceStore::Resolve(std::string_view name, std::string_view extension) const
{
    if (auto reason = InvalidResourceName(name))
        return DataError{std::string(name), "", "refused resource name: " + *reason};
    // The extension is added first because the table holds full file names. A link "art" then
    // refuses "art/a.png" but not "artist.png", since a slash must follow the link's name.
    std::string relative = std::string(name) + std::string(extension);
    const FileTable& table = Files();
    if (!table.problem.empty())
        return DataError{std::string(name), "", table.problem};
    // A symbolic link inside the folder must not lead out of it either.
    for (const std::string& link : table.outside)
        if (relative.starts_with(link) && (relative.size() == link.size() || relative[link.size()] == '/'))
            return DataError{std::string(name), "", "refused resource name: the name leaves the assets folder"};
    std::filesystem::path file = root_ / relative;
    if (!table.files.contains(relative))
        return DataError{file.string(), "", "no such resource \"" + std::string(name) + "\""};
    return file;
}

// Reads the file on each call and keeps no copy. Once the folder is listed, an edited file is seen
// at once, but a newly added one only after Forget.
Result<std::string> ResourceStore::LoadText(std::string_view name) const
{
    auto file = Resolve(name, ".json");
    if (!file)
        return file.Error();
    std::string text;
    if (int failure = FileRead::Whole(file.Value(), FileRead::dataLimit, text))
        return DataError{file.Value().string(), "",
            "cannot read the resource \"" + std::string(name) + "\" (" + FileRead::Problem(failure, FileRead::dataLimit) + ")"};
    return text;
}

// The order of the extensions is their priority: with ".png" before ".svg", a name that has both
// files gives the PNG. An error from Resolve, a refused name included, only moves on to the next
// extension.
std::optional<std::filesystem::path> ResourceStore::FindWithExtensions(
    std::string_view name, std::initializer_list<const char*> extensions) const
{
    for (const char* extension : extensions)
        if (auto file = Resolve(name, extension))
            return file.Value();
    return std::nullopt;
}

// A name without a file still gives a Picture, with its record marked missing. Requests for one
// name share a record for as long as something holds it.
Picture ResourceStore::LoadPicture(std::string_view name)
{
    if (auto found = pictures_.find(name); found != pictures_.end()) {
        if (auto alive = found->second.lock())
            return Picture(alive->name, alive);
        // The record is gone, and its entry must go too: emplace below would not replace an
        // existing key.
        pictures_.erase(found);
    }
    auto data = std::make_shared<PictureData>();
    data->name = std::string(name);
    if (auto file = FindWithExtensions(name, {".png", ".svg"}))
        data->file = *file;
    else {
        data->missing = true;
        // The set outlives the record, so a missing picture that was released and asked for again
        // is not logged twice.
        if (missing_.insert(data->name).second)
            Log::Error("Missing picture \"" + data->name + "\"");
    }
    // The map holds the record weakly, so it is the returned Picture that has to keep it alive.
    pictures_.emplace(data->name, data);
    return Picture(data->name, data);
}

void ResourceStore::Forget()
{
    files_.reset();
    pictures_.clear();
    sounds_.clear();
    missing_.clear();
    ++generation_;
}

std::size_t ResourceStore::PicturesInUse() const
{
    // Expired entries stay in the map until their name is loaded again, so the map's size would
    // count too many.
    return static_cast<std::size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

// Sounds are held strongly, unlike pictures: a record and the samples decoded into it stay in the
// store until Forget.
SoundClip ResourceStore::LoadSound(std::string_view name)
{
    if (auto found = sounds_.find(name); found != sounds_.end())
        return SoundClip(found->second->name, found->second);
    auto data = std::make_shared<SoundData>();
    data->name = std::string(name);
    if (auto file = FindWithExtensions(name, {".wav"}))
        data->file = *file;
    else {
        data->missing = true;
        if (missing_.insert(data->name).second)
            Log::Error("Missing sound \"" + data->name + "\"");
    }
    sounds_.emplace(data->name, data);
    return SoundClip(data->name, data);
}

namespace {
// The checked bytes, decoded by SDL_image: an SVG at the size asked for
// (its own when none is), a PNG at its own.
SDL_Surface* LoadSurface(const MediaLibraries& sdl, const PictureFileContents& contents, int width, int height)
{
    // SDL reads from these bytes without copying them, so contents must outlive the stream, which
    // is closed before returning.
    SDL_RWops* source = sdl.RWFromConstMem(contents.bytes.data(), static_cast<int>(contents.bytes.size()));
    if (!source)
        return nullptr;
    SDL_Surface* surface = nullptr;
    if (contents.vector) {
        // Both sides must be positive to count as a size; 200 by 0 falls back to the file's own.
        bool sized = width > 0 && height > 0;
        surface = sdl.ImageLoadSizedSvg(source, sized ? std::min(width, largestPictureSide) : contents.width,
            sized ? std::min(height, largestPictureSide) : contents.height);
    } else {
        // The 0 leaves the stream open, as it is closed below for both branches.
        surface = sdl.ImageLoadTyped(source, 0, "PNG");
    }
    sdl.RWclose(source);
    return surface;
}

// A picture the game will not decode draws as a placeholder; the reason,
// naming the file, is said once.
void Refuse(PictureData& picture, const DataError& why)
{
    // The missing flag doubles as the mark that the reason was already said.
    bool first = !picture.missing;
    picture.missing = true;
    if (first)
        Log::Error("Picture \"" + picture.name + "\" cannot be read: " + why.Describe());
}

// The decoding functions, or nullptr after saying once why there are none.
const MediaLibraries* Decoders()
{
    const char* whyNot = nullptr;
    const MediaLibraries* sdl = MediaLibraries::Get(&whyNot);
    static bool reported = false;
    if (!sdl && !reported) {
        reported = true;
        Log::Error(std::string("Pictures and sounds cannot be decoded: ") + whyNot);
    }
    return sdl;
}
}

// Tries once: decoded is set before the early exits, so an unreadable file keeps its size of 0 by
// 0 and is not read here again.
void ResourceStore::Decode(PictureData& picture)
{
    if (picture.decoded)
        return;
    picture.decoded = true;
    if (picture.missing || picture.file.empty())
        return;
    picture.vector = picture.file.extension() == ".svg";
    // The size is the file's own: no decoding needed to learn it.
    auto contents = ReadPictureFile(picture.file);
    if (!contents) {
        Refuse(picture, contents.Error());
        return;
    }
    picture.width = contents.Value().width;
    picture.height = contents.Value().height;
}

namespace {
std::atomic<std::uint64_t> rasterizations{0};
}

std::uint64_t ResourceStore::Rasterizations() { return rasterizations.load(); }

// Caches nothing: each call reads and decodes the file anew. A failure gives 0 by 0 and no bytes,
// so callers can tell it by the size.
PicturePixels ResourceStore::Rasterize(PictureData& picture, int width, int height)
{
    PicturePixels pixels;
    if (picture.missing || picture.file.empty())
        return pixels;
    // Counted before the file is read, so an attempt that fails counts too.
    ++rasterizations;
    if (!picture.decoded) {
        picture.decoded = true;
        picture.vector = picture.file.extension() == ".svg";
    }
    auto contents = ReadPictureFile(picture.file);
    if (!contents) {
        Refuse(picture, contents.Error());
        return pixels;
    }
    const MediaLibraries* sdl = Decoders();
    if (!sdl) {
        picture.missing = true;
        return pixels;
    }
    if (!picture.vector)
        width = height = 0;
    SDL_Surface* loaded = LoadSurface(*sdl, contents.Value(), width, height);
    if (!loaded) {
        Refuse(picture, {picture.file.string(), "", sdl->GetError()});
        return pixels;
    }
    // This format puts the bytes in memory as R, G, B, A on any machine; AlphaAt relies on alpha
    // being the fourth.
    SDL_Surface* rgba = sdl->ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    sdl->FreeSurface(loaded);
    if (!rgba) {
        picture.missing = true;
        return pixels;
    }
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    sdl->LockSurface(rgba);
    // Rows are copied one by one because the pitch may exceed width * 4: three pixels take 12
    // bytes, and with a pitch of 16 a single copy would shift each later row.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
            static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    sdl->UnlockSurface(rgba);
    sdl->FreeSurface(rgba);
    return pixels;
}

// Brings what SDL loads to mono floats at 44100 Hz. A failure marks the sound missing and leaves
// samples empty.
void ResourceStore::Decode(SoundData& sound)
{
    if (sound.decoded)
        return;
    sound.decoded = true;
    if (sound.missing || sound.file.empty())
        return;
    const MediaLibraries* sdl = Decoders();
    if (!sdl) {
        sound.missing = true;
        return;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream on success and failure alike; the buffer is SDL's and goes
    // back through FreeWAV.
    if (!sdl->LoadWAV_RW(sdl->RWFromFile(sound.file.c_str(), "rb"), 1, &spec, &buffer, &length)) {
        sound.missing = true;
        Log::Error("Sound \"" + sound.name + "\" cannot be read: " + sdl->GetError());
        return;
    }
    SDL_AudioCVT convert;
    // Negative is an error, 0 means the data already has the wanted form, and 1 that ConvertAudio
    // has work to do.
    if (sdl->BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, 44100) < 0) {
        sdl->FreeWAV(buffer);
        sound.missing = true;
        return;
    }
    // ConvertAudio works in place and may need up to len_mult times the input on the way, so the
    // buffer gets that size at once.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(work.data(), buffer, length);
    sdl->FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed)
        sdl->ConvertAudio(&convert);
    // Counted in bytes: one second of mono floats is 176400 bytes, which gives 44100 samples.
    std::size_t bytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    sound.samples.resize(bytes / sizeof(float));
    std::memcpy(sound.samples.data(), work.data(), sound.samples.size() * sizeof(float));
    sound.sampleRate = 44100;
}

// The first call may read the file. Without a record, or when the size cannot be read, the answer
// is 0.
int Picture::Width() const
{
    if (!data_)
        return 0;
    ResourceStore::Decode(*data_);
    return data_->width;
}

int Picture::Height() const
{
    if (!data_)
        return 0;
    ResourceStore::Decode(*data_);
    return data_->height;
}

// Returns alpha from 0 to 1 at a point given in fractions, u from the left and v from the bottom.
// Without a mask the answer is 1, so the whole rectangle takes hits.
float Picture::AlphaAt(float u, float v) const
{
    if (!data_)
        return 1;
    PictureData& picture = *data_;
    if (!picture.alphaDecoded) {
        picture.alphaDecoded = true;
        ResourceStore::Decode(picture);
        PicturePixels pixels = ResourceStore::Rasterize(picture, picture.width, picture.height);
        // The mask is indexed with the record's width, so pixels of another size cannot be used.
        if (pixels.width == picture.width && pixels.height == picture.height) {
            picture.alpha.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
            for (std::size_t i = 0; i < picture.alpha.size(); ++i)
                picture.alpha[i] = pixels.rgba[i * 4 + 3];
        }
    }
    if (picture.alpha.empty())
        return 1;
    // u = 1 on a picture 100 wide gives column 100, clamped to the last, 99; v = 1 gives row 0,
    // the top. A mask that is not empty means both sides are at least 1, which clamp needs.
    int x = std::clamp(static_cast<int>(u * picture.width), 0, picture.width - 1);
    int y = std::clamp(static_cast<int>((1 - v) * picture.height), 0, picture.height - 1);
    return picture.alpha[static_cast<std::size_t>(y) * picture.width + x] / 255.0f;
}

std::optional<double> ResourceStore::WavSeconds(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // Builds the value from the last byte down, whatever the machine's byte order: 44 AC 00 00 in
    // hex gives 0xAC44, 44100. The buffer limits it to 4 bytes.
    auto little = [&](int bytes) {
        unsigned char buffer[4] = {};
        in.read(reinterpret_cast<char*>(buffer), bytes);
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | buffer[i];
        return value;
    };
    // A short read gives an empty string, which matches no tag.
    auto tag = [&] {
        char id[4] = {};
        in.read(id, 4);
        return std::string(id, in ? 4 : 0);
    };
    if (tag() != "RIFF")
        return std::nullopt;
    little(4);
    if (tag() != "WAVE")
        return std::nullopt;
    std::uint32_t rate = 0;
    // Both stay 0 until a format chunk is read, which is how the data branch notices that none
    // came before it.
    std::uint32_t blockAlign = 0;
    // Chunks in turn; the format must come before the samples.
    for (int chunk = 0; chunk < 64 && in; ++chunk) {
        std::string id = tag();
        std::uint32_t size = little(4);
        if (!in)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            little(2);  // format
            little(2);  // channels
            rate = little(4);
            little(4);  // bytes per second
            blockAlign = little(2);
            // Fourteen bytes of the chunk are read by now, so a size of 16 skips 2 more. The check
            // for at least 16 keeps the subtraction from wrapping.
            in.seekg(size - 14, std::ios::cur);
        } else if (id == "data") {
            if (rate == 0 || blockAlign == 0)
                return std::nullopt;
            // A file cut short holds fewer samples than its header says.
            std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            std::streamoff available = in.tellg() - start;
            std::uint64_t bytes = std::min<std::uint64_t>(size, available > 0 ? static_cast<std::uint64_t>(available) : 0);
            // Counts whole blocks: 176400 bytes in blocks of 4 are 44100, or 1 second at a rate of
            // 44100. With only 88200 bytes present it is 0.5.
            return static_cast<double>(bytes / blockAlign) / rate;
        } else {
            // Chunks are padded to an even size.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

double SoundClip::Duration() const
{
    if (!data_)
        return 0;
    SoundData& sound = *data_;
    if (!sound.lengthRead) {
        sound.lengthRead = true;
        // A missing sound counts as 0 seconds, not as an unknown length, so it does not go on to
        // decoding.
        auto seconds = sound.missing || sound.file.empty() ? std::optional<double>(0) : ResourceStore::WavSeconds(sound.file);
        if (!seconds) {
            // A header this reader does not know: decode it to count.
            ResourceStore::Decode(sound);
            seconds = sound.samples.empty() ? 0 : static_cast<double>(sound.samples.size()) / sound.sampleRate;
        }
        sound.seconds = *seconds;
    }
    return sound.seconds;
}
