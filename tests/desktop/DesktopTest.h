// The shipped binary on a private desktop, started from a folder other than its own. It is seen
// only from outside: through its windows, its files, its print jobs and its exit code.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/Desktop.h"
#include "tests/support/PrintSystem.h"
#include "tests/support/Records.h"

inline const QString kForm =
    " CONTI CORRENTI POSTALI- Versalino mod.TD123  ad 1 ricevuta v.4 by QZ2011 ";
inline const QString kPreview = "Print Preview";

// Places on the form.
namespace at {
inline constexpr QPoint kAccount{170, 18}, kEuros{375, 18}, kPayee{330, 82}, kFirstLine{60, 335};
inline constexpr QPoint kMostra{300, 274}, kSalva{300, 306}, kModifica{467, 242};
inline constexpr QPoint kCancella{467, 274}, kChiudi{467, 306};
inline constexpr QPoint kPreview{432, 182}, kStampa{432, 212}, kMoreCopies{303, 205};
inline constexpr QPoint kReset{395, 136}, kSalvaOffsets{469, 136};
}  // namespace at

class DesktopTest : public testing::Test {
 protected:
  DesktopTest();

  void Launch(const QStringList& arguments = {});

  // Launches, and waits for the form.
  void Start(const QStringList& arguments = {});

  void AddPrinter(const QString& name = "slip");

  void Click(QPoint place, int times = 1) { desktop->Click(kForm, place, times); }

  // From the account number on, with Tab between the fields.
  void TypeSampleSlip();

  // Waits for the dialog, presses the key and waits for the form again.
  void Answer(const QString& title, const QString& key = "Return");

  // Leaves the window where it does not cover the form.
  void OpenPreview();

  // Presses the alignment "Salva" and gives the file that it writes. Coming after them, this also
  // proves that the program has handled all earlier clicks.
  std::string SaveOffsets();

  Scratch scratch;
  std::filesystem::path programFolder = scratch.NewFolder("program");
  std::filesystem::path workFolder = scratch.NewFolder("work");
  std::filesystem::path archivePath = workFolder / "salvato.data";
  std::filesystem::path settingsPath = programFolder / "Allinea.ini";
  std::optional<Desktop> desktop;
  std::optional<PrintSystem> printSystem;
  std::optional<Process> program;
};
