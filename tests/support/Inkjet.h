// A driverless printer on this machine, which keeps the rasters that it is sent. It cannot print on
// the last 12.7 mm of a sheet and makes no copies by itself, and its own paper is not A4.
#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/Scratch.h"

class Inkjet {
 public:
  static constexpr int kDotsPerInch = 300;

  explicit Inkjet(const Scratch& scratch);

  const QString& Address() const { return address_; }

  // Those received since the last call, in shades of grey, with the leading edge at the top.
  std::vector<QImage> TakeSheets() const;

 private:
  std::filesystem::path tray_;
  QString address_;
  std::optional<Process> bus_;
  std::optional<Process> printer_;
};
