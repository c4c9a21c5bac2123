#include "platform/Timer.h"

#include <QTimer>

#include "platform/Application.h"

namespace platform {

TTimer::TTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);  // a coarse one drifts, and a second hand would stutter
  // Queued, because Qt holds a timer back for as long as its own slot runs, dialogs included.
  QObject::connect(
      timer_.get(), &QTimer::timeout, timer_.get(), [this] { Application().Raise(OnTimer, this); },
      Qt::QueuedConnection);
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) { timer_->setInterval(milliseconds); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

}  // namespace platform
