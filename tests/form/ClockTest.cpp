/*
 * Checks a clock widget's drawing and its second, minute and hour events under a time that the
 * test sets. The fixture replaces the time source, holds back real timer events and calls the tick
 * itself, so one call gives one string of events: s, m and h. The clock compares each tick with
 * the time it stored before, and a repaint resets that time, so the order of ticks, repaints and
 * changed offsets decides which events come. Pictures of the widget are compared by pixel.
 */
#include <QTest>

#include "platform/Time.h"
#include "tests/form/FormTest.h"
#include "tests/support/DialMarks.h"

namespace {

using namespace platform;

constexpr QRgb kFace = qRgb(0x78, 0x78, 0x78);
constexpr QRgb kHands = qRgb(0x80, 0, 0);

class Clock : public FormTest {
 protected:
  Clock() {
    // Installed before the start, so that the form's clock reads the test's time from its first
    // drawing on.
    SetTimeOfDaySource([this] { return JoinTime(now); });
    Start();
    clock = MainFM->Clock1;
    clock->OnSecond = [this](TObject* sender) { events += sender == clock ? "s" : "?"; };
    clock->OnMinute = [this](TObject*) { events += "m"; };
    clock->OnHour = [this](TObject*) { events += "h"; };
  }

  // The events of one tick at this time, after which the widget repaints as it would.
  std::string TickAt(TTimeOfDay time) {
    now = time;
    // Events of earlier ticks and of the start are dropped, so the result belongs to this tick
    // alone.
    events.clear();
    clock->TimerTick(nullptr);
    Settle();
    return events;
  }

  void Repaint() {
    clock->Invalidate();
    Settle();
  }

  QImage Picture() const {
    return clock->Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << watched->objectName();
    // Returning true stops the event in Qt. This holds for all QTimer objects while realTicks is
    // off.
    if (event->type() == QEvent::Timer && !realTicks) return watched->inherits("QTimer");
    return FormTest::eventFilter(watched, event);
  }

  TTimeOfDay now{};
  TClock* clock = nullptr;
  std::string events;
  QStringList painted;
  bool realTicks = false;  // those of the clock's own timer, which would come between the test's
};

QImage ExpectedDial() {
  QImage dial(66, 66, QImage::Format_RGB32);
  dial.fill(kFace);
  // Right and bottom are exclusive. The grey is set after the white and wins at the two corners
  // where they meet.
  for (const auto [left, top, right, bottom] : kMarks) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (x == left || y == top) dial.setPixel(x, y, qRgb(0xFF, 0xFF, 0xFF));
        if (x == right - 1 || y == bottom - 1) dial.setPixel(x, y, qRgb(0xA0, 0xA0, 0xA0));
      }
    }
  }
  return dial;
}

TEST_F(Clock, TheDialIsRightPixelForPixel) {
  EXPECT_EQ(clock->Widget().geometry(), QRect(352, 248, 66, 66));
  // A different position of all hands first, so that a hand that is not erased would show in the
  // comparison.
  TickAt({1, 5, 5});  // must leave no trace
  TickAt({3, 0, 45});

  QImage expected = ExpectedDial();
  const auto fill = [&](int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) expected.setPixel(x, y, kHands);
    }
  };
  fill(9, 33, 33, 33);   // the second hand, without its end point at x = 8
  fill(32, 9, 34, 34);   // the minute hand, with its round ends
  fill(33, 30, 47, 35);  // the hour hand
  const QImage picture = Picture();
  for (int y = 0; y < 66; ++y) {
    for (int x = 0; x < 66; ++x) {
      // How round the ends of the hour hand come out is Qt's affair, but no colour is mixed.
      const bool roundEnd = y >= 30 && y <= 35 && ((x >= 30 && x <= 32) || (x >= 48 && x <= 50));
      if (roundEnd && picture.pixel(x, y) == kHands) continue;
      EXPECT_EQ(picture.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(Clock, TheHourHandMovesOnWithTheMinutes) {
  TickAt({2, 59, 0});
  // At 2:59 the hour hand stands at 89.5 degrees, half a degree before the 3.
  EXPECT_EQ(Picture().pixel(46, 34), kHands) << "almost at the 3";
  EXPECT_EQ(Picture().pixel(44, 26), kFace) << "no longer at the 2";
}

TEST_F(Clock, EventsFollowTheSecondsAndTheDisplayedMinute) {
  // A minute event comes when the seconds have gone down, an hour event when the displayed minute
  // has. From 10:58:10 to 11:02:20 the seconds rise from 10 to 20 and the minute falls from 58 to
  // 2: "sh". With a shift of 30, 10:29:59 is shown as 10:59 and the next second as 11:00: "smh".
  const struct {
    const char* What;
    int DifMinute;
    TTimeOfDay Before, After;
    const char* Events;
  } cases[] = {
      {"next second", 0, {10, 8, 1}, {10, 8, 2}, "s"},
      {"same second", 0, {10, 8, 1}, {10, 8, 1}, "s"},
      {"new minute", 0, {10, 8, 59}, {10, 9, 0}, "sm"},
      {"new hour", 0, {10, 59, 59}, {11, 0, 0}, "smh"},
      {"midnight", 0, {23, 59, 59}, {0, 0, 0}, "smh"},
      {"gap to a later second", 0, {10, 8, 10}, {10, 12, 20}, "s"},
      {"gap across the hour", 0, {10, 58, 10}, {11, 2, 20}, "sh"},
      {"shifted hour", 30, {10, 29, 59}, {10, 30, 0}, "smh"},
      {"local hour when shifted", 30, {10, 59, 59}, {11, 0, 0}, "sm"},
      {"hour shifted back", -10, {10, 9, 59}, {10, 10, 0}, "smh"},
  };
  for (const auto& c : cases) {
    TickAt(c.Before);
    clock->SetDifMinute(c.DifMinute);
    Settle();
    EXPECT_EQ(TickAt(c.After), c.Events) << c.What;
  }
}

TEST_F(Clock, TheFirstTickAfterAPaintComparesWithMidnight) {
  TickAt({10, 59, 59});
  Repaint();
  // Against 10:59:59 this would be "smh". After the repaint the comparison is with 0:00:00, and
  // neither the second nor the minute is lower.
  EXPECT_EQ(TickAt({11, 0, 0}), "s");

  clock->SetDifMinute(-1);
  clock->SetSecArrow(true);
  // Shifted by -1, minute 0 counts as 59 and minute 20 as 19, which is lower and gives the hour.
  // Second 5 is not below 0, so no minute comes.
  EXPECT_EQ(TickAt({11, 20, 5}), "sh");
}

TEST_F(Clock, TheTimeIsStoredAfterTheEventsUnlessOneFails) {
  // The handler moves the time on by a second. As the time is stored after it has run, 10:09:00 is
  // kept, and the tick at 10:09:01 sees no new minute.
  clock->OnSecond = [this](TObject*) { now = {10, 9, 0}; };
  TickAt({10, 8, 59});
  EXPECT_EQ(TickAt({10, 9, 1}), "") << "the minute began inside the handler";

  clock->OnSecond = {};
  TickAt({10, 9, 59});
  clock->OnSecond = [](TObject*) { throw std::runtime_error("any failure"); };
  EXPECT_THROW(TickAt({10, 10, 0}), std::runtime_error);
  clock->OnSecond = {};
  // The failed tick did not store 10:10:00, so this one still compares with 10:09:59 and makes up
  // for the minute.
  EXPECT_EQ(TickAt({10, 10, 1}), "m");
}

TEST_F(Clock, ATickRepaintsTheClockAloneAndOnlyWhenAHandMoves) {
  Click("MostraBtn");  // away from a blinking caret
  const auto repaintedAt = [&](TTimeOfDay time) {
    painted.clear();
    TickAt(time);
    return painted.join(' ');
  };
  EXPECT_EQ(repaintedAt({3, 0, 44}), "Clock1");

  clock->SetSecArrow(false);
  Settle();
  // Without the second hand nothing moves between these two seconds; the minute change below does
  // repaint.
  EXPECT_EQ(repaintedAt({3, 0, 45}), "");
  EXPECT_EQ(Picture().pixel(15, 33), kFace);
  EXPECT_EQ(repaintedAt({3, 1, 0}), "Clock1");

  clock->SetVisible(false);
  Settle();
  TickAt({3, 1, 59});
  EXPECT_EQ(repaintedAt({3, 2, 0}), "");
  // A hidden clock is not painted but still reports its events. In design mode even these stop.
  EXPECT_EQ(events, "sm");

  clock->DesignMode = true;
  EXPECT_EQ(TickAt({3, 2, 1}), "");
}

TEST_F(Clock, OffsetsKeepTheirRemainderAndMoveTheHandsAtOnce) {
  TickAt({2, 30, 0});
  const QImage halfPastTwo = Picture();
  TickAt({1, 0, 0});
  clock->SetDifHour(26);
  clock->SetDifMinute(-90);
  // Whole turns of 12 hours and 60 minutes are dropped and the sign is kept: 26 gives 2, and -90
  // gives -30 without taking an hour off. 1:00 then shows as 2:30.
  EXPECT_EQ(std::pair(clock->DifHour(), clock->DifMinute()), std::pair(2, -30));
  EXPECT_EQ(Picture(), halfPastTwo);

  TForm neverShown({});
  TClock windowless(neverShown);
  windowless.SetDifHour(-13);
  EXPECT_EQ(windowless.DifHour(), -1);
}

TEST_F(Clock, TakesAnySizeColourAndAlignment) {
  for (const int side : {0, 1, 7, 15, 16, 200}) {
    clock->SetBounds({0, 0, side, side});
    clock->SetDifMinute(side);  // draws with the geometry of the size before
    TickAt({9, 45, 15});
  }
  clock->SetClkFaceColor(clLime);
  clock->SetClkArrowColor(clNavy);
  EXPECT_EQ(Picture().pixel(199, 199), qRgb(0, 0xFF, 0));
  EXPECT_EQ(Picture().pixel(100, 100), qRgb(0, 0, 0x80));

  clock->SetAlign(TAlign::Bottom);
  // The form is 474 high, so a clock of 200 at the bottom starts at 274 and takes the full width.
  EXPECT_EQ(clock->Widget().geometry(), QRect(0, 274, 507, 200));
}

TEST_F(Clock, ItsOwnTimerTicksOnBehindTheDialogOfAFailedEvent) {
  int ticks = 0;
  clock->OnSecond = [&](TObject*) {
    if (++ticks == 1) throw std::runtime_error("any failure");
  };
  ExpectDialog(kErrorDialog, [&](QWidget& dialog) {
    // The dialog stays open until a second tick has come, so that tick can only have run behind
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 1; }, 30'000));
    dialog.close();
  });
  // Real ticks are let through only now, when the handler and the answer to the dialog are in
  // place.
  realTicks = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 1; }, 60'000));
  realTicks = false;
}

}  // namespace
