#include "platform/qt/Printing.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

#include "platform/Application.h"
#include "platform/Failure.h"
#include "platform/qt/Convert.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/ReportPage.h"
#include "platform/qt/Window.h"

namespace platform::qt {
namespace {

// Given a landscape page, some drivers turn it clockwise and others anticlockwise. So it is turned
// here, onto an upright sheet: its right end leads, clear of the wide margin that many printers
// need at the trailing edge.
QByteArray SheetAsPdf(const TQuickRep& report) {
  const TPaperSize paper = report.Page.PaperSize;
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setPageSize(QPageSize({paper.ShortSide, paper.LongSide}, QPageSize::Millimeter));
  writer.setPageMargins({});  // measure from the paper's edge

  QPainter painter;
  if (!painter.begin(&writer)) throw PrintFailure("The page could not be drawn");
  if (report.Page.Orientation == poLandscape) {
    painter.translate(0, writer.height());
    painter.rotate(-90);
  }
  PaintPage(painter, writer.resolution(), report);
  painter.end();
  return pdf.data();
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
    setFocus();  // a second press of the space bar is meant for the print button, not for this one

    auto* const column = new QVBoxLayout(this);
    column->addWidget(message, 0, Qt::AlignHCenter);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint().expandedTo({280, 90}));
    CentreOnScreen(*this);
  }

  // Sending the job blocks the thread, so the window is brought onto the screen first. A desktop
  // that withholds the focus delays nothing for long.
  void Open() {
    Present();
    const QDeadlineTimer patience(500);
    while (!cancelled_ && !(windowHandle()->isExposed() && isActiveWindow()) &&
           !patience.hasExpired()) {
      QThread::msleep(2);
      QApplication::processEvents();
    }
  }

  // Catches up with what the user did while the thread was blocked. As long as this window is up,
  // input for the others is dropped.
  bool Cancelled() {
    QApplication::processEvents();
    return cancelled_;
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    cancelled_ = true;
    event->ignore();  // the print operation hides the window, and hands the focus on, just once
  }

 private:
  bool cancelled_ = false;
};

// Gives the reason when the queue is not left as the user wants it: with the whole job, or after
// "Cancel" without it.
std::optional<std::string> Submit(const Printer& printer, const TQuickRep& report,
                                  ProgressWindow& progress) {
  try {
    if (progress.Cancelled()) return std::nullopt;
    const QByteArray pdf = SheetAsPdf(report);
    PrintJob job(printer, ToQString(Application().Title()), report.Page.PaperSize,
                 report.PrinterSettings.Copies);
    if (!progress.Cancelled()) job.Send({pdf.begin(), pdf.end()});
    if (progress.Cancelled() && !job.Withdraw()) return "The print job could not be cancelled";
  } catch (const PrintFailure& failure) {
    if (!progress.Cancelled()) return failure.what();
  }
  return std::nullopt;
}

}  // namespace

void PrintReport(const TQuickRep& report) {
  const Printer printer = ChoosePrinter();
  if (printer == nullptr) return;

  Window* const beneath = Window::Focused();
  ProgressWindow progress(beneath, printer->name);
  progress.Open();
  const auto refusal = Submit(printer, report, progress);
  progress.HandFocusTo(beneath);
  if (refusal) throw PrintFailure(*refusal);
}

}  // namespace platform::qt
