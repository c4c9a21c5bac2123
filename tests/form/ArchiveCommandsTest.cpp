/*
 * Works the form's archive buttons inside the test process and compares the archive file byte by
 * byte or record by record. Most tests start from three known records of 332 bytes, recall one
 * through its line in the list, and then save, modify or delete. Expected dialogs are announced
 * before the click that opens them. The failure cases check both sides: what the file holds
 * afterwards, and that the form still has the slip.
 */
#include <random>

#include "tests/form/FormTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArchiveCommands : public FormTest {
 protected:
  void Save() {
    // The answer must be arranged first, because the click does not return until the dialog has
    // closed.
    ExpectDialog(kSaveDialog);
    Click("SalvaBtn");
  }

  void Delete() {
    ExpectDialog(kDeleteDialog, Key(Qt::Key_Y));
    Click("Cancellabtn");
  }

  QStringList Keys() const {
    QStringList keys;
    // A line begins with its record's number, which ends at the first space.
    for (const QString& line : Lines()) keys << line.section(' ', 0, 0);
    return keys;
  }

  void ExpectEmptiedForm() const {
    EXPECT_THAT(Slip(), IsEmpty());
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(RecordButtonsShown());
  }

  // A nearly empty record, a complete one and one with only an amount, so that a mix-up between
  // records shows.
  const std::string three = RecordBytes(Numbered(0, {{"CCNR", "first"}})) +
                            RecordBytes(Numbered(1, SampleSlip())) +
                            RecordBytes(Numbered(2, {{"IMPORTO", "999999"}}));
};

TEST_F(ArchiveCommands, SavingAppendsWhateverTheFormHoldsAndEmptiesIt) {
  Start(three);
  Fill(SampleSlip());
  Save();
  ExpectEmptiedForm();
  Save();
  Fill({{"IMPORTO", "54454"}, {"CENTES", "99"}, {"INTEST1", " x "}});
  // Only the euros are replaced. The record keeps the words of 54454/99, cut to their first 45
  // characters, beside an amount of 1.
  Fill({{"IMPORTO", "1"}});
  Save();

  const std::string archive = ArchiveBytes();
  EXPECT_EQ(archive.size(), 6 * 332U);
  EXPECT_TRUE(archive.starts_with(three));
  EXPECT_EQ(RecordAt(archive, 3), Numbered(3, SampleSlip()));
  EXPECT_EQ(RecordAt(archive, 4), Numbered(4));
  EXPECT_EQ(RecordAt(archive, 5),
            Numbered(5, {{"IMPORTO", "1"},
                         {"CENTES", "99"},
                         {"INTEST1", " x "},
                         {"IMPLETT", "#CINQUANTAQUATTROMILAQUATTROCENTOCINQUANTAQUA"}}));
}

TEST_F(ArchiveCommands, SavingCalledOffKeepsEverything) {
  Start(three);
  // All the ways out of the dialog must count as a refusal: its button, Escape and the close box.
  for (const Action& refusal : {Button("Cancel"), Key(Qt::Key_Escape), Action(CloseBox)}) {
    ClickLine(1);
    ExpectDialog(kSaveDialog, refusal);
    Click("SalvaBtn");
    EXPECT_EQ(Focused(), "ESEG1");
    EXPECT_EQ(Slip(), SampleSlip());
    EXPECT_EQ(MainFM->ListBox1->SelectedIndex(), 1) << "a dialog brings no activation";
    EXPECT_FALSE(RecordButtonsShown());
  }
  EXPECT_EQ(ArchiveBytes(), three);
}

TEST_F(ArchiveCommands, OnAFullDiskTheSlipStaysAndTheNextSaveCoversTheTornTail) {
  Start(three);
  ClickLine(1);
  // With 0 bytes of room nothing is added; with 100 a torn record stays behind the 996 good bytes.
  for (const rlim_t room : {0, 100}) {
    const FileSizeLimit fullDisk(three.size() + room);
    ExpectDialog(kSaveDialog);
    ExpectDialog(kErrorDialog);
    Click("SalvaBtn");
    EXPECT_EQ(ArchiveBytes().size(), three.size() + room);
    EXPECT_EQ(Slip(), SampleSlip());
    EXPECT_TRUE(RecordButtonsShown());
  }
  Save();
  // The new record begins at byte 996, over the torn tail, and not after it: 1328 bytes instead of
  // 1428.
  EXPECT_EQ(ArchiveBytes().size(), 4 * 332U);
  EXPECT_TRUE(ArchiveBytes().starts_with(three));
  EXPECT_EQ(RecordAt(ArchiveBytes(), 3), Numbered(3, SampleSlip()));
}

TEST_F(ArchiveCommands, AWriteIntoAVanishedArchiveIsAFailureThatKeepsTheSlip) {
  Start(three);
  ClickLine(1);
  const auto expectFailures = [&] {
    ExpectDialog(kSaveDialog);
    ExpectDialog(kErrorDialog);
    Click("SalvaBtn");
    ExpectDialog(kErrorDialog);
    Click("ModificaBtn");
    EXPECT_EQ(Slip(), SampleSlip());
  };
  std::filesystem::rename(archivePath, scratch / "moved away");
  expectFailures();
  EXPECT_EQ(ReadFile(scratch / "moved away"), three);

  std::filesystem::remove(scratch / "moved away");
  // The same bytes under the same name do not make it the file that was open, so writing still
  // fails. Listing with "MostraBtn" then reads the new file.
  WriteFile(archivePath, three);  // a restored backup
  expectFailures();
  EXPECT_EQ(ArchiveBytes(), three);
  Click("MostraBtn");
  EXPECT_THAT(Keys(), ElementsAre("0", "1", "2"));
}

TEST_F(ArchiveCommands, AFullArchiveTakesNoMore) {
  Start();
  // Room for exactly 1,000,000 records, numbered 0 to 999999. The size is set without writing
  // them.
  std::filesystem::resize_file(archivePath, 332'000'000);
  Fill(SampleSlip());
  ExpectDialog(kSaveDialog);
  ExpectDialog(kErrorDialog);
  Click("SalvaBtn");
  EXPECT_EQ(Slip(), SampleSlip());
  EXPECT_EQ(std::filesystem::file_size(archivePath), 332'000'000U);
}

TEST_F(ArchiveCommands, ALineRecallsItsSlipAndMostraDropsOnlyTheSelection) {
  Start(three);
  EXPECT_EQ(Lines().value(1),
            "1 12345678  Comune di Forlì  Ufficio tributi  Tassa rifiuti  R&S <b> 5€ 345,67  "
            "Niccolò Rossi presso Bianchi Roma 12  22063  Cantù  #TRECENTOQUARANTACINQUE/67#");
  ClickLine(2);
  EXPECT_EQ(Slip(), (Texts{{"IMPORTO", "999999"}}));
  ClickLine(1);
  EXPECT_EQ(Slip(), SampleSlip());
  EXPECT_EQ(Focused(), "ListBox1");

  Click("MostraBtn");
  EXPECT_THAT(Keys(), ElementsAre("0", "1", "2"));
  // No line is selected any more, yet the slip stays in the fields.
  EXPECT_EQ(MainFM->ListBox1->SelectedIndex(), -1);
  EXPECT_FALSE(RecordButtonsShown());
  EXPECT_EQ(Slip(), SampleSlip());
}

TEST_F(ArchiveCommands, ModificaRewritesOneRecordEvenAfterNuovo) {
  Start(three);
  ClickLine(1);
  Click("NUOVOBTN");
  EXPECT_EQ(Focused(), "CCNR");
  Type("nuovo");
  Click("ModificaBtn");
  ExpectEmptiedForm();

  std::string archive = ArchiveBytes();
  // NUOVO has emptied the other fields, but the record to rewrite is still number 1. Empty amounts
  // are stored as "00".
  EXPECT_EQ(RecordAt(archive, 1),
            Numbered(1, {{"CCNR", "nuovo"}, {"IMPORTO", "00"}, {"CENTES", "00"}}));
  // Putting the old bytes 332 to 663 back must restore the whole file, which proves that the other
  // records were not touched.
  EXPECT_EQ(archive.replace(332, 332, three, 332, 332), three);
}

TEST_F(ArchiveCommands, OnlyYesDeletesAndItChangesOneByte) {
  Start(three);
  ClickLine(1);
  for (const Action& refusal : {Key(Qt::Key_N), Key(Qt::Key_Escape), Action(CloseBox)}) {
    ExpectDialog(kDeleteDialog, refusal);
    Click("Cancellabtn");
    EXPECT_EQ(Focused(), "CCNR");
    EXPECT_EQ(Slip(), SampleSlip());
    EXPECT_EQ(ArchiveBytes(), three);
  }
  // This edit must not reach the file: a deletion writes its mark and not the form's content.
  Type("not saved by a deletion");
  Delete();
  ExpectEmptiedForm();
  std::string marked = three;
  // Record 1 begins at byte 332, and its mark is the second byte.
  marked[333] = '*';
  EXPECT_EQ(ArchiveBytes(), marked);

  Click("MostraBtn");
  EXPECT_THAT(Keys(), ElementsAre("0", "2"));
  // The deleted record has left the list, so row 1 now stands for record 2. Return is as good as
  // Y.
  ClickLine(1);
  ExpectDialog(kDeleteDialog, Key(Qt::Key_Return));
  Click("Cancellabtn");
  EXPECT_EQ(RecordAt(ArchiveBytes(), 2).at("STATO"), "*");
}

TEST_F(ArchiveCommands, AButtonThatHidesItselfPassesTheFocusToNoOther) {
  Start(three);
  const std::function<void()> commands[] = {[&] { Click("ModificaBtn"); }, [&] { Delete(); }};
  for (const auto& command : commands) {
    Click("MostraBtn");
    ClickLine(0);
    command();
    // The space would press a button that had received the focus, and the x would land in a field.
    Type("x ");
    ExpectEmptiedForm();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "CCNR");
  }
}

TEST_F(ArchiveCommands, ARecordWithAnotherNumberIsSilentlyLeftAlone) {
  // The first line carries number 1, but position 1 holds number 0. The commands compare the two
  // and leave the record as it is.
  const std::string archive = RecordBytes(Numbered(1, {{"CCNR", "first"}})) +
                              RecordBytes(Numbered(0)) +
                              RecordBytes(Numbered(1, {{"CCNR", "last"}, {"STATO", "*"}}));
  Start(archive);
  ClickLine(0);
  Click("ModificaBtn");
  EXPECT_FALSE(RecordButtonsShown());
  ClickLine(0);
  Delete();
  EXPECT_FALSE(RecordButtonsShown());
  // Two records have number 1, and the later one wins although it is marked as deleted.
  EXPECT_EQ(Text("CCNR"), "last") << "the recall goes by number, and to the end of the file";
  EXPECT_EQ(ArchiveBytes(), archive);
}

TEST_F(ArchiveCommands, AKeyThatIsNoPositionIsAFailure) {
  std::string archive;
  // Valid positions are 0 to 3, so 4 is just past the end; the others are negative, not a number
  // and empty.
  for (const char* key : {"-1", "4", "abc", ""}) archive += RecordBytes({{"NUMERO", key}});
  Start(archive);
  for (int row = 0; row < 4; ++row) {
    ClickLine(row);
    ExpectDialog(kErrorDialog);
    Click("ModificaBtn");
    ExpectDialog(kDeleteDialog);
    ExpectDialog(kErrorDialog);
    Click("Cancellabtn");
    EXPECT_TRUE(RecordButtonsShown());
  }
  EXPECT_EQ(ArchiveBytes(), archive);
}

TEST_F(ArchiveCommands, AnyBytesCanBeListedRecalledAndPreviewedWithoutHarm) {
  std::mt19937 random(123);
  // Sixty records and an incomplete one of 77 bytes.
  std::string noise(60 * 332 + 77, '\0');
  // About half of the bytes are drawn from 0 to 32, control characters and the space, and the rest
  // from the full range. The fixed seed repeats the same noise on every run.
  for (char& byte : noise) byte = static_cast<char>(random() % (random() % 2 == 0 ? 33 : 256));
  Start(noise);
  ASSERT_GT(Lines().size(), 50);
  for (int row = 0; row < Lines().size(); ++row) {
    ClickLine(row);
    if (row % 10 == 0) Preview();
  }
  EXPECT_EQ(ArchiveBytes(), noise);
}

}  // namespace
