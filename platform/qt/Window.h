// The program's own windows, dialogs aside, and which of them has the focus.
//
// Qt also reports an activation after every dialog and every return from another application.
// Here a window is activated only when the focus was last in another of these windows, or in none.
#pragma once

#include <QWidget>

namespace platform::qt {

class Window : public QWidget {
 public:
  explicit Window(QWidget* owner = nullptr);
  ~Window() override;

  // The one that had the focus last. Null before any had.
  static Window* Focused();

  // Shows the window in front of the others and asks the desktop for the focus.
  void Present();

  // Hides this window and activates the other one before returning, however long the window
  // manager takes to follow.
  void HandFocusTo(Window* other);

 protected:
  // Tells whether all went well, that is, without a dialog.
  virtual bool Activated() { return true; }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool NoteFocus();
};

void CentreOnScreen(QWidget& window);

}  // namespace platform::qt
