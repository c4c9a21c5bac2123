#include "platform/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::function<TDateTime()> replacedSource;

TDateTime SystemTimeOfDay() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return JoinTime({local.tm_hour, local.tm_min, local.tm_sec});
}

}  // namespace

TDateTime TimeOfDay() { return replacedSource ? replacedSource() : SystemTimeOfDay(); }

void SetTimeOfDaySource(std::function<TDateTime()> source) { replacedSource = std::move(source); }

TDateTime JoinTime(TTimeOfDay time) {
  return static_cast<double>((time.Hour * 60 + time.Minute) * 60 + time.Second) / kSecondsPerDay;
}

TTimeOfDay SplitTime(TDateTime time) {
  // Few seconds are an exact fraction of a day: round to the millisecond before dropping it.
  const long milliseconds = std::lround((time - std::floor(time)) * kSecondsPerDay * 1000);
  const int seconds = static_cast<int>(milliseconds / 1000 % kSecondsPerDay);
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

void Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
