/*
 * Plays whole sessions against the running program and checks what they leave in the archive, at
 * the printer and in the exit code. The fixture polls the archive file until a record has the
 * expected content, and can kill the program and start it again on the same folders. A killed
 * program cannot write anything on its way out, so what the next run finds was on disk already.
 */
#include "tests/desktop/DesktopTest.h"

namespace {

class Journey : public DesktopTest {
 protected:
  void WaitForRecord(int position, const Texts& expected) {
    WaitFor("record " + std::to_string(position), [&] {
      const std::string archive = ReadFile(archivePath);
      // The size is tested first, so that a record is decoded only once the file holds all of it:
      // record 0 needs 332 bytes.
      return std::ssize(archive) >= (position + 1) * 332L &&
             RecordAt(archive, position) == expected;
    });
  }

  void KillAndRestart() {
    program->Kill();
    Start();
  }

  void Quit() {
    Click(at::kChiudi);
    desktop->WaitForFocusIn("Confirm");
    desktop->Press("Return");
    EXPECT_EQ(program->WaitForExitCode(), 0);
  }
};

TEST_F(Journey, ASlipIsSavedModifiedPrintedAndDeletedWithAKillAfterEachWrite) {
  AddPrinter();
  Start();
  TypeSampleSlip();
  Click(at::kSalva, 2);
  desktop->Activate("Confirm");
  Answer("Confirm");
  Texts record = Numbered(0, SampleSlip());
  WaitForRecord(0, record);
  KillAndRestart();

  Click(at::kFirstLine);
  Click(at::kPayee);
  desktop->Type(" e Cesena");
  Click(at::kModifica);
  record["INTEST1"] += " e Cesena";
  WaitForRecord(0, record);
  KillAndRestart();

  Click(at::kFirstLine);
  Click(at::kReset);
  // Used here for its wait: the recall and the reset have been handled before the preview opens.
  SaveOffsets();
  OpenPreview();
  desktop->Press("alt+c");
  desktop->WaitForFocusIn(kForm);
  Click(at::kStampa);
  // The slip has two parts, and the lengthened payee stands once on each.
  EXPECT_THAT(printSystem->WaitForJob(1).Words,
              testing::Contains(testing::Field(&PrintedWord::Text, "Cesena")).Times(2));

  desktop->WaitForFocusIn(kForm);
  Click(at::kFirstLine);
  Click(at::kCancella);
  Answer("Information", "y");
  // A deletion only marks the record, which is why the file still has 332 bytes at the end.
  record["STATO"] = "*";
  WaitForRecord(0, record);
  KillAndRestart();

  Quit();
  EXPECT_EQ(std::filesystem::file_size(archivePath), 332U);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workFolder), {}), 1);
}

TEST_F(Journey, TheRealKeyboardMeetsTheDigitFilter) {
  Start();
  desktop->Type("\t12");
  for (const char* key : {"BackSpace", "ctrl+v", "agrave", "Escape"}) {
    desktop->Press(key);
    Answer("Versalino Quarvo ver_4");
  }
  desktop->Press("dead_circumflex");
  desktop->Press("e");
  Answer("Versalino Quarvo ver_4");
  // The field holds "12" with the caret at its end. Left and Delete remove the 2, and the 9 makes
  // it "19".
  desktop->Press("Left");
  desktop->Press("Delete");
  desktop->Type("9\t\t");
  desktop->Press("dead_circumflex");
  desktop->Press("e");
  Click(at::kSalva);
  Answer("Confirm");
  WaitForRecord(0, Numbered(0, {{"IMPORTO", "19"},
                                {"CENTES", "00"},
                                {"IMPLETT", "#DICIANNOVE/00#"},
                                {"INTEST1", "\xEA"}}));
}

TEST_F(Journey, TheFormIsCentredWhateverTheCommandLineAndItsCloseBoxAsksNothing) {
  Start({"-platform", "none", "-geometry", "+0+0", "-reverse", "--help"});
  const QRect form = desktop->PlaceOf(kForm);
  EXPECT_EQ(form.size(), QSize(507, 474));
  EXPECT_LE((form.center() - Desktop::kScreen.center()).manhattanLength(), 2);
  desktop->PressCloseBox(kForm);
  EXPECT_EQ(program->WaitForExitCode(), 0);
}

TEST_F(Journey, BothWaysOutWorkWithThePreviewOpen) {
  Start();
  OpenPreview();
  Quit();

  Start();
  OpenPreview();
  desktop->PressCloseBox(kForm);
  EXPECT_EQ(program->WaitForExitCode(), 0);
}

TEST_F(Journey, WithoutAnArchiveOnlyChiudiEndsTheRun) {
  const QString ownText = "Versalino Quarvo ver_4";
  // A folder in the archive's place cannot be opened as a file for writing.
  std::filesystem::create_directory(archivePath);
  Launch();
  desktop->WaitForFocusIn(ownText);
  EXPECT_FALSE(desktop->IsOpen(kForm));
  desktop->Press("Return");
  WaitFor("the form", [&] { return desktop->IsOpen(kForm); });
  Answer(ownText);  // the first activation's listing
  desktop->PressCloseBox(kForm);
  Answer(ownText);
  Quit();
}

}  // namespace
