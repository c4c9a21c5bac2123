// The clock's arithmetic, apart from any drawing: from a time to angles, from a size to pixels.
// Angles are radians, clockwise from 12 o'clock.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"
#include "platform/Time.h"

namespace dial {

struct Reading {
  std::uint16_t Hour, Minute, Second;  // the hour is not reduced to one day: it reaches 35

  bool operator==(const Reading&) const = default;
};

// The offsets must together be less than a day. Seconds are never shifted.
Reading ReadWithOffset(platform::TDateTime time, int hours, int minutes);

// Of a minute or a second.
double MinuteAngle(std::uint16_t value);
double HourAngle(std::uint16_t hour, std::uint16_t minute);

struct Geometry {
  platform::TPoint Center;
  std::int32_t HandRadius;  // negative on a dial under 16 pixels
  std::int32_t TickSize;

  bool operator==(const Geometry&) const = default;
};

Geometry Measure(int width, int height);

// The frame of the hour mark at a minute: 0, 5, 10 and so on.
platform::TRect MarkAt(const Geometry& geometry, std::uint16_t minute);

// The factor is the hand's length as a share of HandRadius.
platform::TPoint HandEnd(const Geometry& geometry, double angle, double factor);

}  // namespace dial
