// A printer and a job on it, through CUPS's own calls: QPrinter neither tells whether a job went
// whole nor can take one back. Each call blocks until the print service has answered, and whatever
// goes wrong is a PrintFailure.
#pragma once

#include <cups/cups.h>

#include <QString>

#include <memory>
#include <string_view>

#include "platform/Report.h"

namespace platform::qt {

using Printer = std::shared_ptr<cups_dest_t>;

// The default printer, or else the only one. Null when there is none at all.
Printer ChoosePrinter();

class PrintJob {
 public:
  // Enters the queue, where the job waits for its document.
  PrintJob(Printer printer, const QString& title, TPaperSize paper, int copies);

  // The PDF's pages are upright sheets of the job's paper. A job that fails here is withdrawn.
  void Send(std::string_view pdf);

  // Tells whether the job has left the queue.
  bool Withdraw();

 private:
  Printer printer_;
  std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> abilities_;
  int number_ = 0;
};

}  // namespace platform::qt
