#pragma once

#include <cstdint>

namespace quillet {

// An opaque colour.
struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  static constexpr Color FromRGB(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  std::uint32_t ToRGB() const { return (red << 16) | (green << 8) | blue; }
  friend bool operator==(const Color&, const Color&) = default;
};

// A colour for every appearance (light and dark). The program gives one colour for all.
struct ColorGroup {
  Color color;
};

}  // namespace quillet
