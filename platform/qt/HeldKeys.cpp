#include "platform/qt/HeldKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace platform::qt {
namespace {

// Milliseconds. No keyboard starts to repeat within the first, and the two halves of a repeat
// arrive within the second.
constexpr quint64 kTap = 150;
constexpr int kRepeatGap = 60;

QAbstractButton* FocusedButton() {
  return qobject_cast<QAbstractButton*>(QApplication::focusWidget());
}

// On X11 a repeat is a release and a press that bear the same time. Qt marks the two only if the
// press has arrived when it looks at the release, and now and then it has not.
class HeldKeys : public QObject {
 public:
  explicit HeldKeys(QObject* owner) : QObject(owner) {
    letGo_.setSingleShot(true);
    letGo_.callOnTimeout([this] { LetGo(); });
  }

 protected:
  // Keys are watched at the windows, where each passes once and before any widget sees it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) commandKeys_.insert(pressed_.Key);
    if (!watched->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
        return DropsPress(static_cast<QKeyEvent&>(*event));
      case QEvent::KeyRelease:
        return DefersRelease(static_cast<QKeyEvent&>(*event));
      default:
        return false;
    }
  }

 private:
  struct Stroke {
    int Key = 0;
    quint64 Time = 0;

    bool operator==(const Stroke&) const = default;
  };

  bool DropsPress(QKeyEvent& event) {
    const Stroke stroke{event.key(), event.timestamp()};
    const bool repeat = event.isAutoRepeat() || stroke == released_;
    if (!repeat) {
      pressed_ = stroke;
      commandKeys_.remove(stroke.Key);
    }
    const bool movesOn = stroke.Key == Qt::Key_Tab || stroke.Key == Qt::Key_Backtab;
    if (FocusedButton() != nullptr && !movesOn) commandKeys_.insert(stroke.Key);
    if (!repeat || !commandKeys_.contains(stroke.Key)) return false;

    letGo_.stop();
    event.accept();  // which keeps it from the shortcuts too
    return true;
  }

  // The space bar presses a button when it is released, so that release has to be the real one.
  bool DefersRelease(const QKeyEvent& event) {
    released_ = {event.key(), event.timestamp()};
    if (event.key() != Qt::Key_Space || event.isAutoRepeat() || FocusedButton() == nullptr ||
        released_.Time - pressed_.Time < kTap) {
      return false;
    }
    held_ = FocusedButton();
    letGo_.start(kRepeatGap);
    return true;
  }

  void LetGo() {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    if (held_ != nullptr) QApplication::sendEvent(held_, &release);
  }

  Stroke pressed_, released_;
  QSet<int> commandKeys_;
  QPointer<QAbstractButton> held_;
  QTimer letGo_;
};

}  // namespace

void WatchHeldKeys(QApplication& application) {
  application.installEventFilter(new HeldKeys(&application));
}

}  // namespace platform::qt
