#include "clock/Dial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dial {
namespace {

using platform::TPoint;

// Many points of the dial lie exactly on a pixel's border, where the last bit decides which side
// they fall. So every step is rounded to a 64-bit significand. That is x86's long double; a wider
// one (Linux on ARM) is rounded here, and a narrower one may move a mark by a pixel.
long double Extended(long double value) {
  constexpr int kBits = 64;
  if constexpr (std::numeric_limits<long double>::digits <= kBits) return value;
  int exponent = 0;
  const long double significand = std::frexp(value, &exponent);
  return std::ldexp(std::nearbyint(std::ldexp(significand, kBits)), exponent - kBits);
}

// The angle of so many steps, on a dial that has so many to the turn.
long double Turn(int steps, int stepsPerTurn) {
  const long double pi = Extended(std::numbers::pi_v<long double>);
  return Extended(Extended(2 * steps * pi) / stepsPerTurn);
}

// The offsets from the centre are cut toward zero.
TPoint PointAt(TPoint center, long double angle, long double distance) {
  return {center.X + static_cast<int>(Extended(Extended(std::sin(angle)) * distance)),
          center.Y + static_cast<int>(Extended(-distance * Extended(std::cos(angle))))};
}

}  // namespace

Reading ReadWithOffset(platform::TDateTime time, int hours, int minutes) {
  const platform::TTimeOfDay local = platform::SplitTime(time);
  int total = (hours + local.Hour) * 60 + minutes + local.Minute;
  if (total < 0) total += 24 * 60;
  return {static_cast<std::uint16_t>(total / 60), static_cast<std::uint16_t>(total % 60),
          static_cast<std::uint16_t>(local.Second)};
}

double MinuteAngle(std::uint16_t value) { return static_cast<double>(Turn(value, 60)); }

double HourAngle(std::uint16_t hour, std::uint16_t minute) {
  return static_cast<double>(Extended(Extended(MinuteAngle(minute) / 12.0L) + Turn(hour % 12, 12)));
}

Geometry Measure(int width, int height) {
  const TPoint center{width / 2, height / 2};
  const int radius = std::min(center.X, center.Y);
  const int tickSize = std::max(radius / 8, 6);
  return {center, radius - (tickSize + 2), tickSize};
}

platform::TRect MarkAt(const Geometry& geometry, std::uint16_t minute) {
  const int half = geometry.TickSize / 2;
  const auto [x, y] = PointAt(geometry.Center, MinuteAngle(minute), geometry.HandRadius + half);
  const int reach = minute % 15 == 0 ? half : 2;
  return {x - reach, y - reach, x + reach, y + reach};
}

TPoint HandEnd(const Geometry& geometry, double angle, double factor) {
  const long double length = Extended(static_cast<long double>(geometry.HandRadius) * factor);
  return PointAt(geometry.Center, angle, static_cast<double>(length));
}

}  // namespace dial
