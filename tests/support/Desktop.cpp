#include "tests/support/Desktop.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

QString Number(int value) { return QString::number(value); }

QPoint PointerPlace() {
  const QStringList words = Process::Output("xdotool", {"getmouselocation"})
                                .split(QRegularExpression("[ :]"));  // x:1 y:2 ...
  return {words.value(1).toInt(), words.value(3).toInt()};
}

}  // namespace

Desktop::Desktop(const Scratch& scratch) {
  const QString screen = QString("%1x%2x24").arg(kScreen.width()).arg(kScreen.height());
  server_.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", screen, "-dpi", "96",
                                      "-nolisten", "tcp", "-noreset"});
  setenv("DISPLAY", qPrintable(':' + server_->ReadLine()), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  // The server takes up the layout of its test keyboard at that keyboard's first key.
  Press("shift");
  Process::Run("setxkbmap", {"it"});

  const auto ready = scratch / "window-manager-ready";
  windowManager_.emplace("openbox", QStringList{"--sm-disable", "--startup",
                                                QString("touch '%1'").arg(ready.c_str())});
  WaitFor("the window manager", [&] { return std::filesystem::exists(ready); });
}

std::optional<QString> Desktop::Find(const QString& title) const {
  // Before the first window, and while one is going, wmctrl complains.
  for (const QString& line : Process::Output("sh", {"-c", "wmctrl -l 2>/dev/null"}).split('\n')) {
    if (line.contains(title)) return line.section(' ', 0, 0);
  }
  return std::nullopt;
}

QString Desktop::IdOf(const QString& title) const {
  std::optional<QString> id;
  WaitFor("the window " + title.toStdString(), [&] { return (id = Find(title)).has_value(); });
  return *id;
}

bool Desktop::IsOpen(const QString& title) const { return Find(title).has_value(); }

void Desktop::WaitForFocusIn(const QString& title) const {
  WaitFor("the focus in " + title.toStdString(), [&] {
    return Process::Output("sh", {"-c", "xdotool getwindowfocus getwindowname 2>/dev/null"})
        .contains(title);
  });
}

// The client area, found by putting the pointer on its corner.
QRect Desktop::PlaceOf(const QString& title) const {
  const QString id = IdOf(title);
  Process::Run("xdotool", {"mousemove", "--window", id, "0", "0"});
  const auto size = QRegularExpression(R"(Geometry: (\d+)x(\d+))")
                        .match(Process::Output("xdotool", {"getwindowgeometry", id}));
  return {PointerPlace(), QSize(size.captured(1).toInt(), size.captured(2).toInt())};
}

void Desktop::Type(const QString& text) const {
  Process::Run("xdotool", {"type", "--delay", "0", text});
}

void Desktop::Press(const QString& key) const {
  Process::Run("xdotool", {"key", "--delay", "0", key});
}

void Desktop::Click(const QString& title, QPoint point, int times) {
  // Two separate clicks on the very same pixel would be a double click.
  wobble_ = -wobble_;
  Process::Run("xdotool", {"mousemove", "--window", IdOf(title), Number(point.x() + wobble_),
                           Number(point.y()), "click", "--repeat", Number(times), "--delay", "30",
                           "1", "mousemove", "0", "0"});
  // The window manager holds the pointer until it has passed the click on. Keys would overtake it.
  WaitFor("the click to be delivered", [] { return PointerPlace().isNull(); });
}

void Desktop::Activate(const QString& title) const {
  Process::Run("wmctrl", {"-i", "-a", IdOf(title)});
  WaitForFocusIn(title);
}

void Desktop::PressCloseBox(const QString& title) const {
  Process::Run("wmctrl", {"-i", "-c", IdOf(title)});
}

void Desktop::Move(const QString& title, QPoint topLeft) const {
  const QRect before = PlaceOf(title);
  Process::Run("xdotool", {"windowmove", IdOf(title), Number(topLeft.x()), Number(topLeft.y())});
  WaitFor("the window to move", [&] { return PlaceOf(title) != before; });
}
