#include "tests/support/Desktop.h"

#include <QRegularExpression>

#include <cstdlib>
#include <stdexcept>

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
  QString focused;
  try {
    WaitFor("the focus in " + title.toStdString(), [&] {
      focused = Process::Output("sh", {"-c", "xdotool getwindowfocus getwindowname 2>/dev/null"});
      return focused.contains(title);
    });
  } catch (const std::runtime_error& failure) {
    const QString windows =
        "\nFocused: " + focused + "\nOpen:\n" + Process::Output("wmctrl", {"-l"});
    throw std::runtime_error(failure.what() + windows.toStdString());
  }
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

void Desktop::Hold(const QString& key) const {
  Process::Run("xdotool", {"keydown", key, "sleep", "2", "keyup", key});
}

void Desktop::Click(const QString& title, QPoint point, int times) {
  // Two separate clicks on the very same pixel would be a double click.
  wobble_ = -wobble_;
  Process::Run("xdotool",
               {"mousemove", "--window", IdOf(title), Number(point.x() + wobble_),
                Number(point.y()), "click", "--repeat", Number(times), "--delay", "30", "1"});
  for (int click = 0; click < times; ++click) WaitForWindowManager();
}

// The window manager holds each click back before passing it on. A key would overtake the click,
// and a move of the pointer can spoil it. It takes requests in turn, so once it has carried out a
// harmless one the click is through.
void Desktop::WaitForWindowManager() {
  const auto desktops = [] { return Process::Output("xdotool", {"get_num_desktops"}).toInt(); };
  const int wanted = desktops() == 2 ? 3 : 2;
  Process::Run("xdotool", {"set_num_desktops", Number(wanted)});
  WaitFor("the window manager", [&] { return desktops() == wanted; });
}

void Desktop::Activate(const QString& title) const {
  Process::Run("wmctrl", {"-i", "-a", IdOf(title)});
  WaitForFocusIn(title);
}

void Desktop::PressCloseBox(const QString& title) const {
  Process::Run("wmctrl", {"-i", "-c", IdOf(title)});
  WaitForWindowManager();
}

void Desktop::Move(const QString& title, QPoint topLeft) const {
  const QRect before = PlaceOf(title);
  Process::Run("xdotool", {"windowmove", IdOf(title), Number(topLeft.x()), Number(topLeft.y())});
  WaitFor("the window to move", [&] { return PlaceOf(title) != before; });
}
