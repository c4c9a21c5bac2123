#include "platform/qt/Window.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace platform::qt {
namespace {

Window* focused = nullptr;

}  // namespace

Window::Window(QWidget* owner) : QWidget(owner, Qt::Window) {}

Window::~Window() {
  if (focused == this) focused = nullptr;
}

Window* Window::Focused() { return focused; }

void Window::Present() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void Window::HandFocusTo(Window* other) {
  hide();
  focused = other;
  if (other == nullptr) return;
  other->Present();
  other->Activated();
}

bool Window::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Show) windowHandle()->installEventFilter(this);
  if (event->type() == QEvent::WindowActivate) NoteFocus();
  return handled;
}

// The click that brings the user back may arrive ahead of the window manager's word on the focus.
// The activation has to come first all the same, or it would undo what the click did. After a
// dialog the mouse button is long released, so the click is dropped.
bool Window::eventFilter(QObject* /*watched*/, QEvent* event) {
  return event->type() == QEvent::MouseButtonPress && !NoteFocus();
}

bool Window::NoteFocus() {
  const QWidget* const modal = QApplication::activeModalWidget();
  if (focused == this || !isVisible() || (modal != nullptr && modal != this)) return true;
  focused = this;
  return Activated();
}

void CentreOnScreen(QWidget& window) {
  QRect place = window.rect();
  place.moveCenter(window.screen()->availableGeometry().center());
  window.setGeometry(place);
}

}  // namespace platform::qt
