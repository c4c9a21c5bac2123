/*
 * Makes handlers, the archive and the start-up fail, and checks which dialog the user gets and
 * whether the program goes on. A test announces its dialogs before the step that raises them, as
 * they are answered while that step is still running. An announced dialog that never comes fails
 * the test in the fixture's destructor.
 */
#include "platform/Failure.h"

#include "app/Program.h"
#include "tests/form/FormTest.h"

namespace {

using Failures = FormTest;

std::string OwnText(const std::string& text) {
  return "Versalino Quarvo ver_4 | stop | " + text + " | OK";
}

TEST_F(Failures, ChiudiEndsTheProgramOnlyOnOk) {
  Start();
  Type("123");
  for (const Action& refusal : {Button("Cancel"), Key(Qt::Key_Escape), Action(CloseBox)}) {
    ExpectDialog(kQuitDialog, refusal);
    Click("ChiudiBtn");
    EXPECT_FALSE(application->Terminated());
    EXPECT_EQ(Focused(), "CCNR");
    EXPECT_EQ(Edit("CCNR").selectedText(), "123");
  }
  ExpectDialog(kQuitDialog);
  Click("ChiudiBtn");
  EXPECT_TRUE(application->Terminated());
}

TEST_F(Failures, AnyFailureOfAHandlerShowsTheErrorDialogAndTheProgramGoesOn) {
  Start();
  MainFM->NUOVOBTN->OnClick = [](auto*) { throw std::logic_error("never shown"); };
  MainFM->MostraBtn->OnClick = [](auto*) { throw 42; };
  // EAbort ends the handler silently: no dialog is announced for ResetBtn below, so one would fail
  // the test as unexpected.
  MainFM->ResetBtn->OnClick = [](auto*) { throw platform::EAbort(); };

  ExpectDialog(kErrorDialog, Key(Qt::Key_Escape));
  Click("NUOVOBTN");
  ExpectDialog(kErrorDialog, CloseBox);
  Click("MostraBtn");
  Click("ResetBtn");
  Fill({{"VIA", "still alive"}});
  EXPECT_EQ(Text("VIA"), "still alive");
}

TEST_F(Failures, WithoutAnArchiveEachIsShownWithItsOwnTextAndOnlyChiudiEndsTheRun) {
  // A folder in the archive's place makes the path exist without being a file that can be opened.
  std::filesystem::create_directory(archivePath);
  ExpectDialog(OwnText("salvato.data: Is a directory."), [](QWidget& dialog) {
    EXPECT_FALSE(MainFM->Widget().isVisible());
    dialog.close();
  });
  ExpectDialog(OwnText("File not open."));  // the first activation's listing
  Start();
  EXPECT_TRUE(RecordButtonsShown());
  EXPECT_EQ(Text("Edit1") + " " + Text("Edit2"), "15 20") << "the settings were not reached";

  Fill(SampleSlip());
  ExpectDialog(kSaveDialog);
  ExpectDialog(OwnText("File not open."));
  Click("SalvaBtn");
  // With nothing selected the index is -1, and the failure must leave the typed slip alone.
  ExpectDialog(OwnText("The list has no line -1."));
  Click("ModificaBtn");
  EXPECT_EQ(Slip(), SampleSlip());

  // The markup has to appear literally. The text gets no full stop as it already ends in a mark,
  // while "No room" below becomes "No room."
  MainFM->NUOVOBTN->OnClick = [](auto*) { throw std::runtime_error("<b>R&D</b>!"); };
  ExpectDialog(OwnText("<b>R&D</b>!"));
  Click("NUOVOBTN");

  ExpectDialog(OwnText("File not open."));
  EXPECT_FALSE(MainFM->Widget().close());
  EXPECT_FALSE(application->Terminated());
  ExpectDialog(kQuitDialog);
  Click("ChiudiBtn");
  EXPECT_TRUE(application->Terminated());
}

TEST_F(Failures, OneThatEscapesTheStartUpIsFatal) {
  struct Unbuildable : platform::TForm {
    Unbuildable() : TForm({}) { throw std::length_error("No room"); }
  };
  ExpectDialog("Application Error | stop | std::length_error\nNo room. | OK");
  EXPECT_EQ(application->Execute([&] {
    StartUp(*application);
    Unbuildable* form = nullptr;
    application->CreateForm(form);
  }),
            1);
}

}  // namespace
