// Times the program against bare references in the same run, on a private desktop. Program and
// reference take turns, and the medians are compared. Exits with 1 if a target is missed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "app/MainU.h"
#include "app/Program.h"
#include "tests/support/Desktop.h"
#include "tests/support/Isolation.h"
#include "tests/support/Records.h"

namespace {

using Measure = std::function<double()>;

constexpr double kMebibyte = 1 << 20;

// Set by Conclude and never reset, so one missed target decides the exit code.
bool missed = false;

double Milliseconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Ends the line that the caller has begun. Without a target the value is only reported and cannot
// count as missed.
void Conclude(double value, std::optional<double> target) {
  const bool met = !target || value <= *target;
  if (target) std::printf("  (at most %.1f)%s", *target, met ? "" : "  MISSED");
  std::printf("\n");
  missed |= !met;
}

// Alternating the two spreads a slow spell of the machine over both. The round counts in use are
// odd, so rounds / 2 is the true median: the fourth of 7. Medians of 12 and 10 ms give 1.20 times,
// which meets a target of 1.3.
void Compare(const char* what, int rounds, const Measure& program, const Measure& reference,
             std::optional<double> target) {
  std::vector<double> ours(rounds), bare(rounds);
  for (int round = 0; round < rounds; ++round) {
    bare[round] = reference();
    ours[round] = program();
  }
  std::ranges::sort(ours);
  std::ranges::sort(bare);
  const double ratio = ours[rounds / 2] / bare[rounds / 2];
  std::printf("  %-12s %8.1f ms, bare %8.1f ms: %.2f times", what, ours[rounds / 2],
              bare[rounds / 2], ratio);
  Conclude(ratio, target);
}

// From the launch until the window's navy shows on the screen, at a spot that no control covers.
double TimeToFirstPaint(const std::filesystem::path& program) {
  // Reads a single pixel from the screen itself, so the paint counts only once it is visible
  // there.
  const auto painted = [] {
    const QPoint spot = Desktop::kScreen.center() + QPoint(-40, -230);
    const QPixmap pixel = QApplication::primaryScreen()->grabWindow(0, spot.x(), spot.y(), 1, 1);
    return pixel.toImage().pixel(0, 0) == qRgb(0, 0, 0x80);
  };
  // A window left from the round before would pass for the new one's first paint.
  WaitFor("the last window to go", [&] { return !painted(); });
  // Declared outside the timed work, so that the process object is destroyed after the clock has
  // stopped.
  std::optional<Process> process;
  return Milliseconds([&] {
    process.emplace(program.c_str());
    WaitFor("the first paint", painted);
  });
}

// Reads the archive record by record, with a size check before each read. Opening and closing stay
// outside the timing, and an incomplete record at the end is not read.
double TimeBareScan() {
  const int file = open("salvato.data", O_RDONLY);
  const double time = Milliseconds([file] {
    std::array<char, 332> record{};
    struct stat status {};
    for (off_t at = 0; fstat(file, &status) == 0 && at + 332 <= status.st_size; at += 332) {
      if (pread(file, record.data(), record.size(), at) != 332) std::abort();
    }
  });
  close(file);
  return time;
}

// Only adds what is lacking: from 10,000 to 100,000 it appends numbers 10,000 to 99,999. The
// stream is opened first, which creates a missing file that file_size would otherwise throw on.
void GrowArchive(int records) {
  std::ofstream archive("salvato.data", std::ios::binary | std::ios::app);
  for (auto number = std::filesystem::file_size("salvato.data") / 332;
       std::cmp_less(number, records); ++number) {
    archive << RecordBytes(Numbered(static_cast<int>(number), SampleSlip()));
  }
  archive.close();
  sync();  // or the writing would go on behind the measurements
}

// Linux gives ru_maxrss in KiB. It is a high-water mark that never falls, and it leaves out child
// processes.
double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void MeasureArchive(int records, std::optional<double> target) {
  std::printf("%d records\n", records);
  GrowArchive(records);
  auto& list = static_cast<QListView&>(MainFM->ListBox1->Widget());
  // Qt would otherwise put the painting off until after the action. repaint() draws at once, so
  // its cost falls within the time.
  const auto untilPainted = [&](const std::function<void()>& action) {
    return Milliseconds([&] {
      action();
      QApplication::processEvents();
      list.visualRect(list.model()->index(0, 0));  // completes a layout that Qt has put off
      list.viewport()->repaint();
    });
  };

  const auto mostra = [] { QTest::mouseClick(&MainFM->MostraBtn->Widget(), Qt::LeftButton); };
  Compare(
      "MOSTRA", 7, [&] { return untilPainted(mostra); }, TimeBareScan, target);
  // With no position given, the click lands in the middle of the viewport, on whichever row is
  // shown there.
  const auto recall = [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton); };
  Compare(
      "recall", 7, [&] { return untilPainted(recall); }, TimeBareScan, target);
  // Guards against good times for clicks that did nothing: the list must hold each record, and the
  // recall must have filled the field.
  if (list.model()->rowCount() != records || MainFM->CCNR->Text().empty()) std::abort();

  std::printf("  %-12s %8.1f ms\n", "scroll to end", untilPainted([&] { list.scrollToBottom(); }));

  std::size_t listed = 0;
  for (int row = 0; row < records; ++row) listed += MainFM->ListBox1->Line(row).size();
  std::printf("  %-12s %8.1f MiB", "peak memory", PeakMebibytes());
  // The allowance grows with the text listed: 64 MiB of lines permit 100 + 96 = 196 MiB. This
  // target holds even where the ratios have none.
  Conclude(PeakMebibytes(), 100 + 1.5 * static_cast<double>(listed) / kMebibyte);
}

}  // namespace

int main() {
  const Scratch scratch;
  IsolateEnvironment(scratch);
  // The archive is opened by a relative name, so this keeps it inside the scratch directory.
  std::filesystem::current_path(scratch.Path());
  std::filesystem::copy(VERSALINO_PROGRAM, scratch.Path());
  const Desktop desktop(scratch);
  platform::TApplication application(scratch / "versalino");

  std::printf("Empty archive\n");
  // Timed while the archive is empty and before this process shows its own form, which could cover
  // the sampled spot.
  Compare(
      "start", 61, [&] { return TimeToFirstPaint(scratch / "versalino"); },
      [] { return TimeToFirstPaint(BARE_WINDOW_PROGRAM); }, 1.5);

  StartUp(application);
  MainFM->Show();
  if (!QTest::qWaitForWindowActive(&MainFM->Widget())) std::abort();
  // Sizes must ascend, since GrowArchive cannot shrink the file and the memory peak of a larger
  // run would carry over into a smaller one.
  MeasureArchive(10'000, std::nullopt);
  MeasureArchive(100'000, 1.3);
  MeasureArchive(1'000'000, 1.3);
  return missed ? 1 : 0;
}
