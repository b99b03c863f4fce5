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

// Turns a point about the origin, degrees counter-clockwise (y up).
inline Vector2 RotateBy(Vector2 point, float degrees)
{
    if (degrees == 0)
        return point;
    double radians = degrees * 3.14159265358979323846 / 180.0;
    double c = std::cos(radians);
    double s = std::sin(radians);
    return {static_cast<float>(point.x * c - point.y * s), static_cast<float>(point.x * s + point.y * c)};
}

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
