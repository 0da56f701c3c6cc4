#pragma once

#include <cstdint>
#include <string>

#include "engine/bit_cast.h"

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return a * s; }
  friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y) {}

  Vec2 xy() const { return {x, y}; }

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Every component is +0 or -0, as == 0 says; without the comparisons' NaN branches, for
// per-object checks.
inline bool IsZero(Vec3 v) {
  const auto magnitude = [](float f) { return BitCast<std::uint32_t>(f) << 1; };
  return (magnitude(v.x) | magnitude(v.y) | magnitude(v.z)) == 0;
}

// Component-wise product, for scales.
inline Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromRGBA8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  friend bool operator==(Color a, Color b) = default;
};

// An axis-aligned rectangle: (x, y) is its lower-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges included.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

  friend bool operator==(Rect a, Rect b) = default;
};

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
};

// A rotation as a 3x3 matrix; m[row][col], acting on column vectors.
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  Vec3 operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat3 operator*(const Mat3& o) const;
  Mat3 Transposed() const;
};

// A placement as a linear part (rotation and scale) and a translation: p -> linear * p +
// translation.
struct Affine {
  Mat3 linear;
  Vec3 translation;

  Vec3 operator*(Vec3 p) const {
    const auto& m = linear.m;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + translation.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + translation.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + translation.z};
  }
  // The same for a point of the z = 0 plane.
  Vec3 PointXY(float x, float y) const {
    const auto& m = linear.m;
    return {m[0][0] * x + m[0][1] * y + translation.x, m[1][0] * x + m[1][1] * y + translation.y,
            m[2][0] * x + m[2][1] * y + translation.z};
  }
};

// Euler angles in degrees, applied about z, then x, then y.
Mat3 RotationFromEuler(Vec3 degrees);
// The inverse of RotationFromEuler, each angle in [0, 360).
Vec3 EulerFromRotation(const Mat3& rotation);

// An angle in degrees mapped to [0, 360).
float NormalizeAngle(float degrees);
// The signed difference to - from, mapped to [-180, 180): the shortest way round.
float DeltaAngle(float from, float to);

float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);

// The text form of log lines: two decimals, halves rounded away from zero,
// e.g. "(1.25, 1.88)".
std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
// One number in the same form, e.g. "0.63".
std::string FormatFixed2(float value);

}  // namespace engine
