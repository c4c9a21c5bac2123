/*
 * Runs a copied program in a scratch environment and drives its form by clicks and keys on a
 * private desktop. Steps that open or close a window wait for the focus to arrive, so that the
 * next input meets the right window.
 */
#include "tests/desktop/DesktopTest.h"

#include "tests/support/Isolation.h"

DesktopTest::DesktopTest() {
  IsolateEnvironment(scratch);
  std::filesystem::copy(VERSALINO_PROGRAM, programFolder);
  desktop.emplace(scratch);
}

void DesktopTest::Launch(const QStringList& arguments) {
  program.emplace((programFolder / "versalino").c_str(), arguments, workFolder);
}

void DesktopTest::Start(const QStringList& arguments) {
  // A restart must not take the dying form of the previous run for the new one.
  WaitFor("the form of the last run to go", [&] { return !desktop->IsOpen(kForm); });
  Launch(arguments);
  desktop->WaitForFocusIn(kForm);
}

void DesktopTest::AddPrinter(const QString& name) {
  if (!printSystem) printSystem.emplace(scratch);
  printSystem->AddPrinter(name);
}

void DesktopTest::TypeSampleSlip() {
  desktop->Type(
      "12345678\t345\t67\tComune di Forlì\tUfficio tributi\tTassa rifiuti\tR&S <b> 5€\t"
      "Niccolò Rossi\tpresso Bianchi\tRoma 12\t22063\tCantù");
}

void DesktopTest::Answer(const QString& title, const QString& key) {
  desktop->WaitForFocusIn(title);
  desktop->Press(key);
  desktop->WaitForFocusIn(kForm);
}

void DesktopTest::OpenPreview() {
  Click(at::kPreview);
  desktop->WaitForFocusIn(kPreview);
  desktop->Move(kPreview, {1000, 20});
}

std::string DesktopTest::SaveOffsets() {
  // The program's own write drops this mark, so its absence tells a fresh file from the old one,
  // even when the offsets are unchanged.
  const std::string mark = "\n; not saved yet\n";
  WriteFile(scratch / "marked", ReadFile(settingsPath) + mark);
  std::filesystem::rename(scratch / "marked", settingsPath);
  Click(at::kSalvaOffsets);
  WaitFor("the settings file", [&] { return !ReadFile(settingsPath).ends_with(mark); });
  return ReadFile(settingsPath);
}
