// Failures are exceptions. A handler never catches one: it unwinds to TApplication::Deliver.
#pragma once

#include <stdexcept>

namespace platform {

class FileFailure : public std::runtime_error {
  using runtime_error::runtime_error;
};

class ConversionFailure : public std::runtime_error {
  using runtime_error::runtime_error;
};

class ListIndexFailure : public std::runtime_error {
  using runtime_error::runtime_error;
};

class PrintFailure : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Abandons the handler in progress without a word to the user.
class EAbort : public std::exception {};

}  // namespace platform
