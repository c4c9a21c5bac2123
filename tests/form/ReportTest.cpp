/*
 * Drives the main form through its buttons and checks what reaches the report: label captions and
 * positions, the pixels of the preview page, and the state of the form afterwards.
 * StartWithOffsets puts the settings file in place before it starts the form with one record and
 * selects that record. Click or Preview then runs the report, after which Label looks into the
 * global QRFM and InkOf measures the sheet of the preview window. Checks that need the open
 * preview are passed to Preview as a function.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/QREPU.h"
#include "tests/form/FormTest.h"

namespace {

// These tests have no printer; the desktop tests look at the printed page.
class Report : public FormTest {
 protected:
  // A name that is not found gives an index equal to the size, so at() throws instead of reading
  // past the end.
  static const platform::TQRLabel& Label(std::string_view name) {
    const auto& labels = QRFM->QRBAND.Labels;
    return labels.at(std::ranges::find(labels, name, &platform::TQRLabel::Name) - labels.begin());
  }

  void StartWithOffsets(const std::string& vertical, const std::string& horizontal) {
    WriteFile(settingsPath, "[ALLINEA]\nEDIT1=" + vertical + "\nEDIT2=" + horizontal);
    Start(RecordBytes(Numbered(0, SampleSlip())));
    ClickLine(0);
  }

  static QWidget& SheetOf(QWidget& preview) { return *preview.findChild<QWidget*>("Sheet"); }

  // The smallest rectangle around all that is not white.
  static QRect InkOf(QWidget& preview) {
    const QImage page = SheetOf(preview).grab().toImage();
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        // Uniting with a null rectangle gives the other one, so the first dark pixel starts the
        // area and a blank page returns an empty QRect.
        if (page.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  }
};

// The words are made anew from the figures, except that an empty text stays empty. The second case
// starts from words cut at 45 characters and gets them back whole. Figures that are missing, zero
// or not numeric clear the old words, while the figures themselves stay as typed.
TEST_F(Report, WordsAreBroughtIntoLineWithTheFigures) {
  const struct {
    const char *Euros, *Cents, *Before, *After;
  } cases[] = {
      {"21", "50", "#CENTO/00#", "#VENTUNO/50#"},
      {"54454", "99", "#CINQUANTAQUATTROMILAQUATTROCENTOCINQUANTAQUA",
       "#CINQUANTAQUATTROMILAQUATTROCENTOCINQUANTAQUATTRO/99#"},
      {"21", "50", "", ""},
      {"", "50", "#CENTO/00#", ""},
      {"21", "", "#CENTO/00#", ""},
      {"00", "00", "#CENTO/00#", ""},
      {"2x", "50", "#CENTO/00#", ""},
  };
  Start();
  const std::function<void()> commands[] = {[&] { Click("StampaBtn"); }, [&] { Preview(); }};
  for (const auto& command : commands) {
    for (const auto& c : cases) {
      MainFM->IMPORTO->SetText(c.Euros);
      MainFM->CENTES->SetText(c.Cents);
      MainFM->IMPLETT->SetText(c.Before);
      command();
      EXPECT_EQ(Text("IMPLETT"), c.After);
      EXPECT_EQ(Label("QRIMPLETT11").Caption, c.After);
      EXPECT_EQ(Text("IMPORTO") + "," + Text("CENTES"), QString(c.Euros) + "," + c.Cents);
    }
  }
}

TEST_F(Report, UnsavedOffsetsServeOnePreviewAndSavedOnesStay) {
  StartWithOffsets("500", "-4");
  // ResetBtn puts 15 and 20 into the edits. Without a save they serve this one preview, and
  // afterwards the edits show the 500 and -4 of the settings file again.
  Click("ResetBtn");
  Preview();
  EXPECT_EQ(Label("QRCCNR1").Top, 18);
  EXPECT_EQ(Label("QRCCNR1").Left, 122);
  EXPECT_EQ(Text("Edit1") + " " + Text("Edit2"), "500 -4");
  EXPECT_EQ(Focused(), "CCNR");
  EXPECT_FALSE(RecordButtonsShown());

  Click("ResetBtn");
  Click("Salvaallbtn");
  Preview();
  EXPECT_EQ(Text("Edit1") + " " + Text("Edit2"), "15 20");
  EXPECT_EQ(ReadFile(settingsPath), "[ALLINEA]\r\nEDITC=0\r\nEDIT1=15\r\nEDIT2=20\r\n");

  // The settings take more than ten bytes, so this save cannot complete.
  const FileSizeLimit fullDisk(10);
  ExpectDialog(kErrorDialog);
  Click("Salvaallbtn");
}

TEST_F(Report, AnOffsetThatIsNoNumberStopsPrintAndPreview) {
  StartWithOffsets("0", "0");
  for (const auto& [edit, text] :
       {std::pair{MainFM->Edit1, "abc"}, {MainFM->Edit2, "2147483648"}}) {
    // Resetting first leaves just one bad edit in each round. The second text is one more than a
    // 32-bit integer can hold.
    Click("ResetBtn");
    edit->SetText(text);
    for (const char* command : {"StampaBtn", "PreviewBtn"}) {
      ExpectDialog(kErrorDialog);
      Click(command);
      EXPECT_EQ(edit->Text(), text) << "no activation follows";
    }
  }
}

TEST_F(Report, TheLargestOffsetsMoveTheTextOffThePageInsteadOfWrappingRound) {
  StartWithOffsets("2147483647", "-2147483648");
  Preview([&](QWidget& preview) {
    // The sum needs 64 bits: 2147483647 + 251 is 2147483898, which an int would turn negative.
    EXPECT_EQ(Label("QRLOC1").Top, 2147483647LL + 251);
    EXPECT_TRUE(InkOf(preview).isEmpty());
    preview.close();
  });
}

TEST_F(Report, WithoutAPrinterStampaDoesNothing) {
  StartWithOffsets("0", "0");
  const auto files = [&] {
    return std::distance(std::filesystem::recursive_directory_iterator(scratch.Path()), {});
  };
  const auto before = files();
  Click("StampaBtn");
  EXPECT_TRUE(RecordButtonsShown()) << "no activation follows";
  EXPECT_EQ(files(), before);
}

TEST_F(Report, ADoubleClickPressesThePreviewsPrintButtonOnce) {
  Start();
  Preview([](QWidget& preview) {
    const auto* const print = preview.findChild<QPushButton*>();
    EXPECT_EQ(print->text(), "&Print");
    const QSignalSpy presses(print, &QPushButton::clicked);
    QTest::mouseDClick(preview.windowHandle(), Qt::LeftButton, {}, print->geometry().center());
    EXPECT_EQ(presses.count(), 1);
    preview.close();
  });
}

TEST_F(Report, ThePreviewZoomsAndShowsEachNewPageInTheSameWindow) {
  StartWithOffsets("0", "0");
  Preview([&](QWidget& preview) {
    const int width = SheetOf(preview).width();
    const QRect ink = InkOf(preview);
    // The sheet is 297 mm wide, so the checks hold at whatever scale the preview opens.
    const double pixelsPerMillimetre = width / 297.0;
    EXPECT_NEAR(ink.left() / pixelsPerMillimetre, 5 + 30 * 0.2646, 0.7);
    // QRect::right() is the last column inside, so one is added to get the outer edge: 5 + 1057 *
    // 0.2646 is about 284.7 mm.
    EXPECT_NEAR((ink.right() + 1) / pixelsPerMillimetre, 5 + (1041 + 16) * 0.2646, 0.7);

    Button("Zoom &in")(preview);
    EXPECT_GT(InkOf(preview).width(), ink.width() * 1.2);
    Button("Zoom &out")(preview);
    EXPECT_EQ(InkOf(preview), ink);

    Click("ResetBtn");  // the first click back on the form counts, activation or not
    Click("PreviewBtn");
    // The reset raises the horizontal offset from 0 to 20, which moves the ink by 20 * 0.2646, or
    // about 5.3 mm.
    EXPECT_NEAR((InkOf(preview).left() - ink.left()) / pixelsPerMillimetre, 20 * 0.2646, 0.7);
    EXPECT_TRUE(preview.isActiveWindow());

    ExpectDialog(kErrorDialog);
    // A handler that throws stands for a failure in the form while the preview is open; the dialog
    // must appear and the preview survive.
    MainFM->NUOVOBTN->OnClick = [](auto*) { throw std::runtime_error("any failure"); };
    Click("NUOVOBTN");
    EXPECT_TRUE(preview.isVisible());
    Button("&Close")(preview);
  });
}

}  // namespace
