#pragma once

namespace Halvenor {

/// Red, green, blue and opacity, each from 0 to 1. An opacity above 1 is drawn as 1, but outlasts the start of a fade.
struct Color {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

constexpr Color WithAlpha(Color color, float alpha) { return {color.red, color.green, color.blue, alpha}; }

/// `from` at an amount of 0, `to` at 1.
constexpr Color Mix(Color from, Color to, float amount) {
  const auto mix = [amount](float start, float end) { return start + (end - start) * amount; };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha)};
}

/// A rim drawn just outside an image. There is none at a width of 0.
struct Outline {
  Color color = kBlack;
  float width = 0;

  bool operator==(const Outline&) const = default;
};

}  // namespace Halvenor
