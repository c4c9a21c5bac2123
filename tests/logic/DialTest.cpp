/*
 * Checks the arithmetic of the clock face without drawing it. Measure turns a window size into a
 * geometry, and ReadWithOffset turns a time of day and an offset into the reading to show. The
 * angle functions and HandEnd then lead from that reading to the pixel where a hand stops.
 */
#include "clock/Dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "tests/support/DialMarks.h"

using namespace dial;
using platform::JoinTime;
using platform::TPoint;

TEST(Dial, MarksFallOnTheirPixels) {
  for (std::uint16_t hour = 0; hour < 12; ++hour) {
    // Marks are numbered in minutes, so 3 o'clock is mark 15.
    EXPECT_EQ(MarkAt(Measure(66, 66), hour * 5), kMarks[hour]) << hour;
  }
  EXPECT_EQ(MarkAt(Measure(112, 112), 0), (platform::TRect{53, 3, 59, 9}));
  EXPECT_EQ(MarkAt(Measure(200, 200), 15), (platform::TRect{186, 94, 198, 106}));
}

TEST(Dial, HandsEndOnTheirPixels) {
  const struct {
    platform::TTimeOfDay Time;
    int DifHour, DifMinute;
    Reading Shown;
    TPoint Second, Minute, Hour;
  } cases[] = {
      {{0, 0, 0}, 0, 0, {0, 0, 0}, {33, 8}, {33, 10}, {33, 18}},
      {{3, 0, 0}, 0, 0, {3, 0, 0}, {33, 8}, {33, 10}, {48, 33}},
      {{4, 0, 0}, 3, -30, {6, 30, 0}, {33, 8}, {33, 56}, {30, 47}},
      {{9, 45, 15}, 0, 0, {9, 45, 15}, {58, 33}, {10, 33}, {20, 28}},
      {{10, 8, 45}, 0, 0, {10, 8, 45}, {8, 33}, {50, 18}, {21, 25}},
      {{1, 5, 5}, 0, 0, {1, 5, 5}, {45, 12}, {44, 13}, {41, 21}},
      {{23, 59, 30}, 11, 59, {35, 58, 30}, {33, 58}, {29, 10}, {33, 19}},
      {{0, 10, 0}, -1, 0, {23, 10, 0}, {33, 8}, {53, 22}, {27, 20}},
      {{0, 0, 0}, -11, -59, {12, 1, 0}, {33, 8}, {35, 10}, {33, 19}},
  };
  const Geometry geometry = Measure(66, 66);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // A time before midnight wraps, as 0:10 less one hour gives 23:10, but one past it keeps
    // counting: 23:59:30 plus 11:59 reads 35:58:30.
    const Reading shown = ReadWithOffset(JoinTime(c.Time), c.DifHour, c.DifMinute);
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(HandEnd(geometry, MinuteAngle(shown.Second), 1.0), c.Second);
    // Pointing straight up, the second hand reaches 25 pixels from 33 to 8; 0.95 of that is 23.75,
    // which ends at 10.
    EXPECT_EQ(HandEnd(geometry, MinuteAngle(shown.Minute), 0.95), c.Minute);
    EXPECT_EQ(HandEnd(geometry, HourAngle(shown.Hour, shown.Minute), 0.6), c.Hour);
  }
}

TEST(Dial, GeometryFollowsTheShorterSide) {
  EXPECT_EQ(Measure(67, 67), (Geometry{{33, 33}, 25, 6}));
  EXPECT_EQ(Measure(100, 60), (Geometry{{50, 30}, 22, 6}));
  EXPECT_EQ(Measure(112, 112), (Geometry{{56, 56}, 47, 7}));
  EXPECT_EQ(Measure(200, 200), (Geometry{{100, 100}, 86, 12}));
  EXPECT_EQ(Measure(0, 0), (Geometry{{0, 0}, -8, 6}));
}

TEST(Dial, TheTimeOfDayIsLocal) {
  const auto timeIn = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    return platform::TimeOfDay();
  };
  // POSIX zones count westward, so EAST-6 is six hours ahead, a quarter of a day. Subtracting the
  // floor below turns -0.75 into 0.25 when midnight lies between the two.
  const double daysAhead = timeIn("EAST-6") - timeIn("UTC0");
  unsetenv("TZ");
  EXPECT_NEAR(daysAhead - std::floor(daysAhead), 0.25, 0.01);
}

// Most seconds have no exact binary fraction of a day, so cutting off instead of rounding could
// show the second before.
TEST(Dial, NoSecondOfTheDayIsLostToRounding) {
  for (int second = 0; second < 24 * 3600; ++second) {
    const Reading shown = ReadWithOffset(JoinTime({0, 0, second}), 0, 0);
    ASSERT_EQ((shown.Hour * 60 + shown.Minute) * 60 + shown.Second, second);
  }
}
