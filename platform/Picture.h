// Pictures and sound clips are shared resources named by their path under
// the assets folder, without extension ("Pictures/Ui/panel").
#pragma once

#include <memory>
#include <string>

struct PictureData;
struct SoundData;

class Picture {
public:
    Picture() = default;
    Picture(std::string name, std::shared_ptr<PictureData> data)
        : name_(std::move(name))
        , data_(std::move(data))
    {
    }

    const std::string& Name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(data_); }
    // Pixel size of the picture; 0 when it could not be loaded.
    int Width() const;
    int Height() const;
    // Alpha (0 to 1) at a point given as fractions of width and height from
    // the bottom-left corner; 1 where the pixels are not known.
    float AlphaAt(float u, float v) const;
    PictureData* Data() const { return data_.get(); }
    // For what must keep the picture alive beyond its object (a draw list).
    const std::shared_ptr<PictureData>& Shared() const { return data_; }

    friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

private:
    std::string name_;
    std::shared_ptr<PictureData> data_;
};

class SoundClip {
public:
    SoundClip() = default;
    SoundClip(std::string name, std::shared_ptr<SoundData> data)
        : name_(std::move(name))
        , data_(std::move(data))
    {
    }

    const std::string& Name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(data_); }
    double Duration() const;
    SoundData* Data() const { return data_.get(); }

private:
    std::string name_;
    std::shared_ptr<SoundData> data_;
};
