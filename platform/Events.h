// Objects that raise events, and the handlers bound to them. An unbound event is skipped.
#pragma once

#include <exception>
#include <functional>

namespace platform {

// Handlers and widgets hold these objects by address, so they are neither copied nor moved.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// The handler may replace the character; the null character is dropped.
using TCharacterEvent = std::function<void(TObject* Sender, char& Key)>;

using TFailureEvent = std::function<void(TObject* Sender, const std::exception& Failure)>;

}  // namespace platform
