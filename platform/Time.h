// The local time of day, from one source that tests can replace, and a pause.
#pragma once

#include <functional>

namespace platform {

// A number of days, whose fraction is the time of day: 0.0 is midnight.
using TDateTime = double;

struct TTimeOfDay {
  int Hour, Minute, Second;
};

TDateTime TimeOfDay();

// An empty source brings back the system's clock.
void SetTimeOfDaySource(std::function<TDateTime()> source);

TDateTime JoinTime(TTimeOfDay time);
TTimeOfDay SplitTime(TDateTime time);

// Blocks the thread: no event is handled and nothing is repainted meanwhile.
void Sleep(int milliseconds);

}  // namespace platform
