// A private CUPS scheduler whose queues print to nowhere and keep their jobs, and a reading of
// those jobs by programs that are not ours.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/Scratch.h"

struct PrintedWord {
  QString Text;
  QRectF Box;  // millimetres from the top-left corner, with the sheet's leading edge on the right
};

struct PrintedJob {
  QString Queue;
  int Copies = 0;
  QString Media, Sides, Scaling;  // as asked of the queue
  std::vector<QSizeF> Pages;      // millimetres, as they go into the printer
  std::vector<PrintedWord> Words;
  QString Fonts;  // one line for each
};

class PrintSystem {
 public:
  // Listens where IsolateEnvironment has pointed CUPS_SERVER.
  explicit PrintSystem(const Scratch& scratch);

  void AddPrinter(const QString& name) const;
  void AddDriverlessPrinter(const QString& name, const QString& address) const;
  void SetDefault(const QString& name) const;
  void SetOptions(const QString& name, const QStringList& options) const;
  void RefuseJobs(const QString& name) const;
  void Pause(const QString& name) const;  // jobs are taken, and stay queued

  int JobCount() const;
  int QueuedCount() const;

  // Jobs are numbered from 1.
  PrintedJob WaitForJob(int number) const;

  // The job's page as it was handed in, before any filter.
  QImage Picture(int number, int dotsPerInch) const;

 private:
  std::filesystem::path Document(int number) const;

  std::filesystem::path folder_;
  std::optional<Process> scheduler_;
};
