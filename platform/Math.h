// Small value types shared by the engine and the game: points, sizes, colours.
#pragma once

#include <cmath>
#include <cstdint>

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    Vector2 XY() const { return {x, y}; }
    float SquaredLength() const { return x * x + y * y + z * z; }
};

// A turn about the origin, degrees counter-clockwise (y up), with its cosine
// and sine worked out once for all the points it turns.
struct Turning {
    float degrees = 0;
    double cosine = 1;
    double sine = 0;

    Turning() = default;
    explicit Turning(float by)
        : degrees(by)
    {
        if (by == 0)
            return;
        double radians = by * 3.14159265358979323846 / 180.0;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    Vector2 Apply(Vector2 point) const
    {
        if (degrees == 0)
            return point;
        return {static_cast<float>(point.x * cosine - point.y * sine), static_cast<float>(point.x * sine + point.y * cosine)};
    }
    // The turn back, as turning by -degrees would.
    Vector2 Undo(Vector2 point) const
    {
        if (degrees == 0)
            return point;
        return {static_cast<float>(point.x * cosine + point.y * sine), static_cast<float>(-point.x * sine + point.y * cosine)};
    }
};

inline Vector2 RotateBy(Vector2 point, float degrees) { return Turning(degrees).Apply(point); }

// Colour channels from 0 to 1; scene files may give them as bytes.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(Color, Color) = default;
};

// A colour of four 8-bit channels, where a setting keeps bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Color32, Color32) = default;
};
