/*
 * Ties a child process to the life of an object, and polls for conditions. The constructor returns
 * once the program has started, and the destructor ends it if it is still running. Output and Run
 * each build a short-lived Process and wait for its exit.
 */
#include "tests/support/Process.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <stdexcept>

namespace {

constexpr int kPatience = 45'000;  // milliseconds; only a failing test waits this long

}  // namespace

void WaitFor(const std::string& what, const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(kPatience);
  // The condition is tried before the clock is looked at, so it is tested at least once and one
  // that already holds costs no waiting.
  while (!condition()) {
    if (deadline.hasExpired()) throw std::runtime_error("waited in vain for " + what);
    QThread::msleep(1);
  }
}

Process::Process(const QString& program, const QStringList& arguments,
                 const std::filesystem::path& folder) {
  process_.setWorkingDirectory(folder.c_str());
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The kernel sends this signal when the thread that started the child ends, even by a crash. A
  // child meant to last must therefore be started from a thread that outlasts it.
  process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process_.start(program, arguments);
  if (!process_.waitForStarted(kPatience)) {
    throw std::runtime_error("cannot start " + program.toStdString());
  }
}

Process::~Process() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(kPatience)) Kill();
}

QString Process::ReadLine() {
  WaitFor("a line from " + process_.program().toStdString(), [&] {
    process_.waitForReadyRead(10);
    return process_.canReadLine();
  });
  return process_.readLine().trimmed();
}

int Process::WaitForExitCode() {
  // The result is ignored because it is also false for a child that had already exited; the state
  // decides.
  process_.waitForFinished(kPatience);
  if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error(process_.program().toStdString() + " did not exit properly");
  }
  return process_.exitCode();
}

void Process::Kill() {
  process_.kill();
  process_.waitForFinished(kPatience);
}

QString Process::Output(const QString& program, const QStringList& arguments) {
  Process command(program, arguments);
  command.WaitForExitCode();
  return QString::fromUtf8(command.process_.readAll());
}

void Process::Run(const QString& program, const QStringList& arguments) {
  if (Process(program, arguments).WaitForExitCode() != 0) {
    throw std::runtime_error((program + " " + arguments.join(' ') + " failed").toStdString());
  }
}
