// Cuts this process and its children off from the user's display, printers and settings.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/Scratch.h"

inline void IsolateEnvironment(const Scratch& scratch) {
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "PRINTER", "LPDEST", "XDG_CONFIG_HOME",
        "XDG_CURRENT_DESKTOP", "QT_IM_MODULE", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
        "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "XMODIFIERS"}) {
    unsetenv(name);
  }
  const auto home = scratch.NewFolder("home");
  std::filesystem::permissions(home, std::filesystem::perms::owner_all);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
  setenv("LC_ALL", "C.UTF-8", 1);

  // The tests measure the substitute fonts, also on a workstation that has the real ones.
  std::string rejected;
  for (const std::string family : {"Spaziato", "Arial", "MS Sans Serif"}) {
    rejected += "<pattern><patelt name='family'><string>" + family + "</string></patelt></pattern>";
  }
  WriteFile(scratch.NewFolder("home/.config/fontconfig") / "fonts.conf",
            "<fontconfig><selectfont><rejectfont>" + rejected +
                "</rejectfont></selectfont></fontconfig>");

  // Nothing listens here unless the test starts a PrintSystem.
  setenv("CUPS_SERVER", (scratch / "cups.sock").c_str(), 1);
  setenv("CUPS_SERVERROOT", scratch.NewFolder("cups").c_str(), 1);

  // CUPS would find the network's printers through the system bus.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
