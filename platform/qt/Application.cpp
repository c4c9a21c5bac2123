#include "platform/Application.h"

#include <cxxabi.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdlib>
#include <typeinfo>

#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/qt/Convert.h"
#include "platform/qt/HeldKeys.h"
#include "platform/qt/Look.h"

namespace platform {
namespace {

TApplication* instance = nullptr;

std::unique_ptr<QApplication> StartToolkit(const std::filesystem::path& programPath) {
  // Qt acts on options of its own, so it is shown none. It keeps these addresses.
  static std::string name;
  name = programPath.filename();
  static int count = 1;
  static char* arguments[2] = {};
  arguments[0] = name.data();

  QApplication::setDesktopSettingsAware(false);
  auto toolkit = std::make_unique<QApplication>(count, arguments);
  QApplication::setQuitOnLastWindowClosed(false);
  qt::InstallLook();
  qt::WatchHeldKeys(*toolkit);
  return toolkit;
}

std::string AsSentence(std::string message) {
  if (message.find_last_of(".!?:;,") != message.size() - 1) message += '.';
  return message;
}

std::string KindOf(const std::exception& failure) {
  const char* const mangled = typeid(failure).name();
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : mangled;
}

}  // namespace

TApplication& Application() { return *instance; }

TApplication::TApplication(std::filesystem::path programPath)
    : toolkit_(StartToolkit(programPath)), programPath_(std::move(programPath)) {
  instance = this;
}

TApplication::~TApplication() {
  terminated_ = true;  // the focus wanders while the controls go, and no handler may see that
  while (!forms_.empty()) forms_.pop_back();
  toolkit_.reset();
  instance = nullptr;
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
  QApplication::setApplicationName(qt::ToQString(title_));
}

void TApplication::SetIcon(const char* const* picture) {
  const QPixmap drawn(picture);
  QIcon icon;
  // Enlarged here by whole factors, the picture stays sharper than the desktop would make it.
  for (const int factor : {1, 2, 4}) icon.addPixmap(drawn.scaled(drawn.size() * factor));
  QApplication::setWindowIcon(icon);
}

void TApplication::Run() {
  forms_.at(0)->Show();
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QApplication::exit();  // quit() would first close the windows and so run their handlers
}

int TApplication::Execute(const std::function<void()>& mainBlock) {
  try {
    mainBlock();
    return 0;
  } catch (const std::exception& failure) {
    terminated_ = true;
    StopBox("Application Error", KindOf(failure) + "\r" + AsSentence(failure.what()));
    return 1;
  }
}

bool TApplication::Deliver(TObject* sender, const std::function<void()>& handler) {
  if (terminated_) return false;
  try {
    handler();
    return true;
  } catch (const EAbort&) {
  } catch (const std::exception& failure) {
    Report(sender, failure);
  } catch (...) {
    Report(sender, std::runtime_error("Unknown failure"));
  }
  return false;
}

bool TApplication::Raise(const TNotifyEvent& event, TObject* sender) {
  return !event || Deliver(sender, [&] { event(sender); });
}

void TApplication::Report(TObject* sender, const std::exception& failure) {
  if (OnException) {
    OnException(sender, failure);
  } else {
    StopBox(title_, AsSentence(failure.what()));
  }
}

}  // namespace platform
