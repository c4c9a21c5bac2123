// The application object: it owns the forms, runs the event loop and is the one place where the
// failure of a handler is caught and reported.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Form.h"

class QApplication;

namespace platform {

class TApplication : public TObject {
 public:
  // There is one at a time. It reads no command line.
  explicit TApplication(std::filesystem::path programPath = platform::ProgramPath());
  ~TApplication() override;

  const std::filesystem::path& ProgramPath() const { return programPath_; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // A picture in XPM format, for all windows.
  void SetIcon(const char* const* picture);

  // The first form created is the main form. A failure of the form's OnCreate is reported, and
  // the form lives on; one of its constructor goes to the caller.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
    Raise(reference->OnCreate, reference);
  }

  // Shows the main form and handles events until the application is terminated.
  void Run();

  // Ends every event loop after the event in progress. No further handler runs.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Runs the program's main block and gives the exit code: 0, or 1 after the fatal report of a
  // failure that escaped the block.
  int Execute(const std::function<void()>& mainBlock);

  // Runs a handler on behalf of the event loop, which no failure may unwind through. Tells whether
  // the handler ran to its end.
  bool Deliver(TObject* sender, const std::function<void()>& handler);
  bool Raise(const TNotifyEvent& event, TObject* sender);

  // While this is unbound, a failure is shown with its own text.
  TFailureEvent OnException;

 private:
  void Report(TObject* sender, const std::exception& failure);

  std::unique_ptr<QApplication> toolkit_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::filesystem::path programPath_;
  std::string title_;
  bool terminated_ = false;
};

TApplication& Application();

}  // namespace platform
