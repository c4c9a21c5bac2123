/*
 * Runs a simulated network printer on this machine and collects the pages it receives. The
 * constructor starts a private message bus first, because the printer gets the bus address through
 * its environment, and returns once the printer answers requests. Jobs then gather as raster files
 * in the tray folder, from which TakeSheets makes one image per page.
 */
#include "tests/support/Inkjet.h"

#include <cups/raster.h>
#include <netinet/in.h>
#include <unistd.h>

#include <QFile>

#include <stdexcept>

namespace {

// Sizes and margins are in hundredths of a millimetre: 21000 is 210 mm and 1270 is 12.7 mm. The %1
// is filled with the resolution.
constexpr const char* kAttributes = R"(ATTR text printer-make-and-model "Inkjet"
ATTR mimeMediaType document-format-supported image/pwg-raster
ATTR resolution pwg-raster-document-resolution-supported %1dpi
ATTR keyword pwg-raster-document-type-supported sgray_8
ATTR keyword print-color-mode-supported monochrome
ATTR rangeOfInteger copies-supported 1-1
ATTR keyword sides-supported one-sided,two-sided-long-edge
ATTR keyword media-supported iso_a4_210x297mm,na_letter_8.5x11in
ATTR keyword media-default na_letter_8.5x11in
ATTR collection media-size-supported
  { MEMBER integer x-dimension 21000 MEMBER integer y-dimension 29700 },
  { MEMBER integer x-dimension 21590 MEMBER integer y-dimension 27940 }
ATTR integer media-top-margin-supported 300
ATTR integer media-left-margin-supported 340
ATTR integer media-right-margin-supported 340
ATTR integer media-bottom-margin-supported 1270
)";

QString FreePort() {
  // The port is left at zero, so bind picks a free one and getsockname reads it back. The socket
  // is closed before returning, so that the printer can take the number.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  const bool found = bind(probe, name, size) == 0 && getsockname(probe, name, &size) == 0;
  close(probe);
  if (!found) throw std::runtime_error("no free port");
  return QString::number(ntohs(address.sin_port));
}

}  // namespace

Inkjet::Inkjet(const Scratch& scratch) : tray_(scratch.NewFolder("tray")) {
  // The printer does not start without a system bus, but an empty one will do.
  bus_.emplace("dbus-daemon",
               QStringList{"--session", "--print-address",
                           QString("--address=unix:path=%1").arg((scratch / "bus").c_str())});
  const auto attributes = scratch / "inkjet-attributes";
  WriteFile(attributes, QString(kAttributes).arg(kDotsPerInch).toStdString());

  // A command that prints nothing spares the pause in which it would pretend to print.
  const QString port = FreePort();
  // The option -k keeps each document after its job, without which the tray would stay empty.
  printer_.emplace(
      "env", QStringList{"DBUS_SYSTEM_BUS_ADDRESS=" + bus_->ReadLine(), "/usr/sbin/ippeveprinter",
                         "-r", "off", "-n", "localhost", "-p", port, "-a", attributes.c_str(), "-c",
                         "/bin/true", "-k", "-d", tray_.c_str(), "inkjet"});
  address_ = "ipp://localhost:" + port + "/ipp/print";
  // A started process may not be listening yet, so a harmless request is repeated until it
  // succeeds.
  WaitFor("the inkjet", [&] {
    return Process("ipptool", {"-q", address_, "get-jobs.test"}).WaitForExitCode() == 0;
  });
}

std::vector<QImage> Inkjet::TakeSheets() const {
  std::vector<QImage> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(tray_)) {
    QFile file(entry.path());
    if (entry.path().extension() != ".pwg" || !file.open(QFile::ReadOnly)) continue;
    cups_raster_t* const raster = cupsRasterOpen(file.handle(), CUPS_RASTER_READ);
    for (cups_page_header2_t page; cupsRasterReadHeader2(raster, &page) != 0;) {
      // At eight bits of grey a pixel is one byte, so the bytes per line are also the width.
      QImage& sheet =
          sheets.emplace_back(page.cupsBytesPerLine, page.cupsHeight, QImage::Format_Grayscale8);
      for (int y = 0; y < sheet.height(); ++y) {
        // QImage pads its lines to four bytes, so each line is read to its own address instead of
        // the page in one piece.
        cupsRasterReadPixels(raster, sheet.scanLine(y), page.cupsBytesPerLine);
      }
    }
    cupsRasterClose(raster);
    // Removing the file is what keeps its sheets out of the next call.
    file.remove();
  }
  return sheets;
}
