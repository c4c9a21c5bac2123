#include "platform/qt/Printing.h"

#include <cups/cups.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

#include "platform/Application.h"
#include "platform/Failure.h"
#include "platform/qt/Convert.h"
#include "platform/qt/ReportPage.h"
#include "platform/qt/Window.h"

namespace platform::qt {
namespace {

// Where Qt's CUPS engine takes job options, as a list of names and values. Qt's own print dialog
// uses this key, but no public header names it.
const auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xFE00);

// Left to itself, QPrinter writes a file when there is no printer and takes the first of several.
std::optional<QString> ChoosePrinter() {
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  if (printers.isEmpty()) return std::nullopt;
  if (printers.size() == 1) return printers.first();
  const QString preferred = QPrinterInfo::defaultPrinterName();
  if (!printers.contains(preferred)) throw PrintFailure("No default printer is set");
  return preferred;
}

// Gives the reason when the job was not queued.
std::optional<std::string> Submit(const QString& printerName, const TQuickRep& report) {
  QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
  if (printer.printerName() != printerName) return "The printer is no longer there";

  const TPaperSize paper = report.Page.PaperSize;
  printer.setDocName(ToQString(Application().Title()));
  printer.setFullPage(true);  // measure from the paper's edge, not from the printable area
  printer.setPageSize(QPageSize({paper.ShortSide, paper.LongSide}, QPageSize::Millimeter));
  printer.setPageOrientation(report.Page.Orientation == poLandscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
  printer.setDuplex(QPrinter::DuplexNone);
  printer.setCopyCount(report.PrinterSettings.Copies);
  printer.printEngine()->setProperty(kCupsOptions, QStringList{"print-scaling", "none"});

  QPainter painter;
  if (!painter.begin(&printer)) return "The print job could not be started";
  PaintPage(painter, printer.resolution(), report);
  if (!painter.end()) return "The print job could not be finished";

  // Qt does not look at the answer to the job that it has just sent.
  if (cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
    return FromQString(QString::fromUtf8(cupsLastErrorString()));
  }
  return std::nullopt;
}

class ProgressWindow : public Window {
 public:
  ProgressWindow(QWidget* owner, const QString& printerName) : Window(owner) {
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);  // no command may start in the middle of a print
    setWindowTitle("Printing progress");

    auto* const message = new QLabel("Printing on " + printerName, this);
    message->setTextFormat(Qt::PlainText);
    auto* const cancel = new QPushButton("Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    auto* const column = new QVBoxLayout(this);
    column->addWidget(message, 0, Qt::AlignHCenter);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint().expandedTo({280, 90}));
    CentreOnScreen(*this);
  }

  // Sending the job blocks the thread, so the window is brought onto the screen first. That is
  // also the user's time to cancel. A desktop that withholds the focus delays nothing for long.
  void Open() {
    Present();
    const QDeadlineTimer patience(500);
    while (!cancelled_ && !(windowHandle()->isExposed() && isActiveWindow()) &&
           !patience.hasExpired()) {
      QThread::msleep(2);
      QApplication::processEvents();
    }
  }

  bool Cancelled() const { return cancelled_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    cancelled_ = true;
    event->ignore();  // the print operation hides the window, and hands the focus on, just once
  }

 private:
  bool cancelled_ = false;
};

}  // namespace

void PrintReport(const TQuickRep& report) {
  const std::optional<QString> printerName = ChoosePrinter();
  if (!printerName) return;

  Window* const beneath = Window::Focused();
  ProgressWindow progress(beneath, *printerName);
  progress.Open();
  const auto refusal = progress.Cancelled() ? std::nullopt : Submit(*printerName, report);
  progress.HandFocusTo(beneath);
  if (refusal) throw PrintFailure(*refusal);
}

}  // namespace platform::qt
