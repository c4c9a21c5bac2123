// Child processes that never outlive their test, and waiting for conditions instead of for times.
#pragma once

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

// Throws, naming what it waited for, if the condition does not come true within a generous time.
void WaitFor(const std::string& what, const std::function<bool()>& condition);

class Process {
 public:
  Process(const QString& program, const QStringList& arguments = {},
          const std::filesystem::path& folder = {});
  ~Process();

  QString ReadLine();
  int WaitForExitCode();
  void Kill();

  // Runs a command to its end. Output gives what it printed, whatever its exit code; Run throws
  // unless that is 0.
  static QString Output(const QString& program, const QStringList& arguments);
  static void Run(const QString& program, const QStringList& arguments);

 private:
  QProcess process_;
};
