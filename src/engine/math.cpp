#include "engine/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace engine {

Mat3 Mat3::operator*(const Mat3& o) const {
  Mat3 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    }
  }
  return r;
}

Mat3 Mat3::Transposed() const {
  Mat3 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  }
  return r;
}

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

Mat3 RotationFromEuler(Vec3 d) {
  if (IsZero(d)) return {};
  const float ca = std::cos(d.x * kDegToRad), sa = std::sin(d.x * kDegToRad);
  const float cb = std::cos(d.y * kDegToRad), sb = std::sin(d.y * kDegToRad);
  const float cc = std::cos(d.z * kDegToRad), sc = std::sin(d.z * kDegToRad);
  // Ry * Rx * Rz written out.
  Mat3 r;
  r.m[0][0] = cb * cc + sb * sa * sc;
  r.m[0][1] = -cb * sc + sb * sa * cc;
  r.m[0][2] = sb * ca;
  r.m[1][0] = ca * sc;
  r.m[1][1] = ca * cc;
  r.m[1][2] = -sa;
  r.m[2][0] = -sb * cc + cb * sa * sc;
  r.m[2][1] = sb * sc + cb * sa * cc;
  r.m[2][2] = cb * ca;
  return r;
}

Vec3 EulerFromRotation(const Mat3& r) {
  const float sa = std::clamp(-r.m[1][2], -1.0f, 1.0f);
  const float a = std::asin(sa);
  float b = 0;
  float c = 0;
  if (std::abs(sa) < 0.9999f) {
    b = std::atan2(r.m[0][2], r.m[2][2]);
    c = std::atan2(r.m[1][0], r.m[1][1]);
  } else {
    // Gimbal lock: z folds into y.
    b = std::atan2(-r.m[2][0], r.m[0][0]);
  }
  return {NormalizeAngle(a * kRadToDeg), NormalizeAngle(b * kRadToDeg),
          NormalizeAngle(c * kRadToDeg)};
}

float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

float DeltaAngle(float from, float to) {
  float d = NormalizeAngle(to - from);
  if (d >= 180.0f) d -= 360.0f;
  return d;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

std::string FormatFixed2(float value) {
  const double v = value;
  const bool negative = std::signbit(v);
  // A float times 100 is exact in a double (24 + 5 significant bits), so rounding that
  // rounds the exact value, and std::round takes halves away from zero. Printing the full
  // expansion below costs microseconds; a swipe logs several positions.
  const double hundredths = std::abs(v) * 100.0;
  if (hundredths < 1e15) {  // false for NaN and infinities
    const auto units = static_cast<std::uint64_t>(std::round(hundredths));
    char text[32];
    char* end = text;
    if (negative && units != 0) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, units / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + units / 10 % 10);
    *end++ = static_cast<char>('0' + units % 10);
    return std::string(text, end);
  }
  // printf rounds exact ties to even (0.625 -> "0.62"); the log lines want them rounded
  // away from zero ("0.63"). Work on the exact decimal expansion to get that.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.60f", std::abs(v));
  std::string s = digits;
  const auto dot = s.find('.');
  std::string kept = s.substr(0, dot + 3);  // integer part, '.', two decimals
  const char next = s.size() > dot + 3 ? s[dot + 3] : '0';
  if (next >= '5') {
    // Add one unit in the last place, carrying leftwards.
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '.') continue;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  const bool zero = kept.find_first_not_of("0.") == std::string::npos;
  return (negative && !zero ? "-" : "") + kept;
}

std::string ToString(Vec2 v) {
  return "(" + FormatFixed2(v.x) + ", " + FormatFixed2(v.y) + ")";
}

std::string ToString(Vec3 v) {
  return "(" + FormatFixed2(v.x) + ", " + FormatFixed2(v.y) + ", " + FormatFixed2(v.z) + ")";
}

}  // namespace engine
