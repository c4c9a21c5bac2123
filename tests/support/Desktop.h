// A private X display with a real window manager and an Italian keyboard, and a user's hands on it.
// Windows are named by a piece of their title.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

#include "tests/support/Process.h"
#include "tests/support/Scratch.h"

class Desktop {
 public:
  static constexpr QRect kScreen{0, 0, 1400, 1000};

  explicit Desktop(const Scratch& scratch);

  bool IsOpen(const QString& title) const;
  void WaitForFocusIn(const QString& title) const;
  QRect PlaceOf(const QString& title) const;

  // Into whichever window has the focus.
  void Type(const QString& text) const;
  void Press(const QString& key) const;
  void Hold(const QString& key) const;  // long enough for many repeats

  void Click(const QString& title, QPoint point, int times = 1);
  void Activate(const QString& title) const;
  void PressCloseBox(const QString& title) const;
  void Move(const QString& title, QPoint topLeft) const;

 private:
  static void WaitForWindowManager();
  std::optional<QString> Find(const QString& title) const;
  QString IdOf(const QString& title) const;

  std::optional<Process> server_;
  std::optional<Process> windowManager_;
  int wobble_ = 3;
};
