/*
 * Puts a PDF into a CUPS queue as a job that can still be taken back. ChoosePrinter picks the
 * queue, the constructor creates a job without a document and keeps its number in number_, and
 * Send and Withdraw address the job by that number. Most failures are read from CUPS's last error,
 * which the next request replaces, so it has to be examined before anything else is asked of CUPS.
 */
#include "platform/qt/PrintJob.h"

#include <QScopeGuard>

#include <string>
#include <utility>

#include "platform/Failure.h"
#include "platform/qt/Convert.h"

namespace platform::qt {
namespace {

// Successful IPP codes, among them those for ignored or substituted attributes, lie below the
// redirections, so a job accepted with such a remark is no failure.
bool LastRequestFailed() { return cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE; }

// CUPS records no error for a connection that just broke.
[[noreturn]] void Fail() {
  if (!LastRequestFailed()) throw PrintFailure("The print service did not answer");
  throw PrintFailure(FromQString(QString::fromUtf8(cupsLastErrorString())));
}

// CUPS counts in hundredths of a millimetre: A4, 210 by 297, is looked up as 21000 by 29700.
const char* MediaName(TPaperSize paper) {
  return pwgMediaForSize(qRound(paper.ShortSide * 100), qRound(paper.LongSide * 100))->pwg;
}

}  // namespace

Printer ChoosePrinter() {
  cups_dest_t* first = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &first);
  const Printer all(first, [count](cups_dest_t* printers) { cupsFreeDests(count, printers); });
  if (count == 0) return nullptr;
  cups_dest_t* const chosen = count == 1 ? first : cupsGetDest(nullptr, nullptr, count, first);
  if (chosen == nullptr) throw PrintFailure("No default printer is set");
  // Shares ownership of the whole list but points at one entry, because CUPS can free the list
  // only as a whole.
  return {all, chosen};
}

// abilities_ must be built from printer_, as the parameter is empty once moved from. It relies on
// printer_ being declared first.
PrintJob::PrintJob(Printer printer, const QString& title, TPaperSize paper, int copies)
    : printer_(std::move(printer)),
      abilities_(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, printer_.get()), cupsFreeDestInfo) {
  if (abilities_ == nullptr) Fail();

  // Whatever a job leaves unsaid, the queue's defaults decide.
  const std::pair<const char*, std::string> stated[] = {
      {CUPS_MEDIA, MediaName(paper)},
      {CUPS_SIDES, CUPS_SIDES_ONE_SIDED},
      {CUPS_NUMBER_UP, "1"},
      {"print-scaling", "none"},
      {CUPS_ORIENTATION, CUPS_ORIENTATION_PORTRAIT},
      {CUPS_COPIES, std::to_string(copies)},
  };
  int count = 0;
  cups_option_t* options = nullptr;
  for (const auto& [name, value] : stated) {
    count = cupsAddOption(name, value.c_str(), count, &options);
  }
  cupsCreateDestJob(CUPS_HTTP_DEFAULT, printer_.get(), abilities_.get(), &number_,
                    qUtf8Printable(title), count, options);
  // Freed ahead of the check, since Fail throws.
  cupsFreeOptions(count, options);
  if (number_ == 0) Fail();
}

void PrintJob::Send(std::string_view pdf) {
  // Runs on any exception below. Fail has copied CUPS's error text by then, so the cancel request
  // cannot overwrite the reason.
  auto withdrawal = qScopeGuard([this] { Withdraw(); });
  if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, printer_.get(), abilities_.get(), number_, nullptr,
                            CUPS_FORMAT_PDF, 0, nullptr, true) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
    Fail();
  }

  // cupsFinishDestDocument would take a missing answer for a good one.
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> answer(cupsGetResponse(CUPS_HTTP_DEFAULT, "/"),
                                                            ippDelete);
  if (answer == nullptr || LastRequestFailed()) Fail();
  withdrawal.dismiss();
}

bool PrintJob::Withdraw() {
  cupsCancelDestJob(CUPS_HTTP_DEFAULT, printer_.get(), number_);
  // A job that has already finished, or that the queue no longer knows, cannot be cancelled, but
  // it has left the queue all the same.
  const bool endedAlready = cupsLastError() == IPP_STATUS_ERROR_NOT_POSSIBLE ||
                            cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
  return endedAlready || !LastRequestFailed();
}

}  // namespace platform::qt
