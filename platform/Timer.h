// A repeating timer on the user-interface thread. It ticks on while a dialog is open, even one
// that reports the failure of its own handler.
#pragma once

#include <memory>

#include "platform/Events.h"

class QTimer;

namespace platform {

class TTimer : public TObject {
 public:
  TTimer();
  ~TTimer() override;

  void SetInterval(int milliseconds);

  // The first interval is counted from the moment the timer is enabled.
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

 private:
  std::unique_ptr<QTimer> timer_;
};

}  // namespace platform
