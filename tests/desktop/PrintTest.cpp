/*
 * Prints slips from the running program and measures the jobs that arrive, in millimetres on the
 * paper. A table gives each text's place in form pixels; the checks convert it, add the offsets
 * and look for the words near that point. For a driverless printer the received sheets are also
 * compared, ink against ink, with a picture of the job that was sent. The last fixture puts a
 * relay before the print server, to stall or cut a request while the program is printing.
 */
#include <QTransform>

#include <cmath>

#include "tests/desktop/DesktopTest.h"
#include "tests/support/Inkjet.h"
#include "tests/support/Relay.h"

namespace {

using testing::HasSubstr;

// Millimetres. At a true 10 points, a typewriter's characters are 6 points apart.
constexpr double kTolerance = 0.1;
constexpr double kFilterTolerance = 0.2;  // what the way to the printer may add
// At 72 points to the inch this is about 2.117 mm for each character.
constexpr double kPitch = 6 * 25.4 / 72;
constexpr double kSampleWordsWidth = 62.14;

// Form pixels count 96 to the inch and start 5 mm from the paper's edge, so pixel 96 lies at 5 +
// 25.4 = 30.4 mm.
double OnPaper(int pixels) { return 5 + pixels * 25.4 / 96; }

// A text of the sample slip and its place on the pre-printed form, before the offsets.
struct Place {
  const char* Text;
  int Top, Edge;
  // With the last kind, Edge is the right end of the text, as the euros grow leftwards from the
  // cents.
  enum { kArial, kFixedPitch, kFixedPitchEndingAtEdge } Kind = kArial;
};

// The first block is the left part of the slip and the second the right part, which repeats the
// same texts at other places and partly in another typeface.
constexpr Place kPlaces[] = {
    {"12345678", 3, 102, Place::kFixedPitch},
    {"345", 3, 417, Place::kFixedPitchEndingAtEdge},
    {"67", 3, 416, Place::kFixedPitch},
    {"#TRECENTOQUARANTACINQUE/67#", 27, 86},
    {"Comune di Forlì", 59, 30},
    {"Ufficio tributi", 79, 30},
    {"Tassa rifiuti", 107, 30},
    {"R&S <b> 5€", 131, 30},
    {"Niccolò Rossi", 165, 34},
    {"presso Bianchi", 182, 34},
    {"Roma 12", 208, 54},
    {"22063", 229, 54},
    {"Cantù", 251, 54},

    {"12345678", 3, 604, Place::kFixedPitch},
    {"345", 3, 1040, Place::kFixedPitchEndingAtEdge},
    {"67", 3, 1041, Place::kFixedPitch},
    {"#TRECENTOQUARANTACINQUE/67#", 27, 654},
    {"Comune di Forlì", 59, 501, Place::kFixedPitch},
    {"Ufficio tributi", 79, 501, Place::kFixedPitch},
    {"Tassa rifiuti", 113, 501},
    {"R&S <b> 5€", 131, 501},
    {"Niccolò Rossi", 165, 684, Place::kFixedPitch},
    {"presso Bianchi", 184, 684, Place::kFixedPitch},
    {"Roma 12", 214, 684, Place::kFixedPitch},
    {"22063", 244, 684, Place::kFixedPitch},
    {"Cantù", 244, 782, Place::kFixedPitch},
};

// Where the words of this text stand in a row, starting or ending near the point.
std::optional<QRectF> FindText(const PrintedJob& job, const QString& text, QPointF near,
                               bool ends) {
  // The reader gives single words, so a text of n words is sought as n neighbours in the job:
  // "Roma 12" needs a window of two.
  const qsizetype count = text.count(' ') + 1;
  for (qsizetype first = 0; first + count <= std::ssize(job.Words); ++first) {
    QStringList words;
    QRectF box;
    for (qsizetype i = first; i < first + count; ++i) {
      words << job.Words[i].Text;
      box |= job.Words[i].Box;
    }
    const QPointF corner = ends ? box.topRight() : box.topLeft();
    // The 5 mm are wide enough to find a misplaced text and let the caller report by how much it
    // is off, yet keep apart the two parts of the slip, where the same text occurs again.
    if (words.join(' ') == text && (corner - near).manhattanLength() < 5) return box;
  }
  return std::nullopt;
}

// The euros end against the cents, so the reader takes both for one word. Its two ends and the
// pitch tell where each lies.
void PartEurosFromCents(std::vector<PrintedWord>& words) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (word->Text != "34567") continue;
    const QRectF both = word->Box;
    *word = {"67", both.adjusted(both.width() - 2 * kPitch, 0, 0, 0)};
    // Inserting can move the vector's storage, so the iterator is taken anew. It then points to
    // "345", and the loop goes on to "67", which does not match again.
    word = words.insert(word, {"345", QRectF(both.topLeft(), QSizeF(3 * kPitch, both.height()))});
  }
}

// The job is taken by value because the euros and cents are parted in this copy; the caller's
// words stay as they were read.
void ExpectSampleSlip(PrintedJob job, int vertical, int horizontal) {
  PartEurosFromCents(job.Words);
  qsizetype words = 0;
  for (const Place& place : kPlaces) {
    const QString text = place.Text;
    SCOPED_TRACE(text.toStdString() + " at " + std::to_string(place.Edge));
    words += text.count(' ') + 1;
    const bool ends = place.Kind == Place::kFixedPitchEndingAtEdge;
    const QPointF wanted(OnPaper(place.Edge + horizontal), OnPaper(place.Top + vertical));
    const std::optional<QRectF> box = FindText(job, text, wanted, ends);
    // A missing text ends the check here, since there would be no box to measure.
    ASSERT_TRUE(box);
    EXPECT_NEAR(ends ? box->right() : box->left(), wanted.x(), kTolerance);
    EXPECT_NEAR(box->top(), wanted.y(), kTolerance);

    const double fixedPitchWidth = static_cast<double>(text.size()) * kPitch;
    // Both directions count: a fixed-pitch text must have exactly this width, 8 * 2.117 = 16.93 mm
    // for "12345678", and an Arial text must not have it.
    EXPECT_EQ(std::abs(box->width() - fixedPitchWidth) < 0.05, place.Kind != Place::kArial)
        << box->width();
    if (text.startsWith('#')) {
      EXPECT_NEAR(box->width(), kSampleWordsWidth, kTolerance) << "words that fit keep their width";
    }
  }
  // The total catches words that were printed in addition to those of the table.
  EXPECT_EQ(std::ssize(job.Words), words);
}

// The smallest rectangle around the ink in a part of the sheet, which is read as words' boxes are.
QRectF InkIn(const QImage& sheet, const QRectF& part) {
  constexpr double kDot = 25.4 / Inkjet::kDotsPerInch;
  // Qt applies the last call first: dots are scaled, turned and then shifted. Dot (x, y) lands at
  // (297 - y * kDot, x * kDot), so the sheet's first row is the right end of the slip.
  const QTransform toMillimetres = QTransform().translate(297, 0).rotate(90).scale(kDot, kDot);
  // Clipping to the sheet keeps the pixel reads below within the image when a word lies near its
  // border.
  const QRect dots = toMillimetres.inverted().mapRect(part).toRect() & sheet.rect();
  QRect ink;
  for (int y = dots.top(); y <= dots.bottom(); ++y) {
    for (int x = dots.left(); x <= dots.right(); ++x) {
      // The darker half of the grey scale counts as ink. If there is none, the rectangle stays
      // null and the result is empty.
      if (qGray(sheet.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return toMillimetres.mapRect(QRectF(ink));
}

// Every word has come through the filters whole, and where the job had it.
void ExpectSameInk(const QImage& received, const QImage& sent, const PrintedJob& job) {
  for (const PrintedWord& word : job.Words) {
    // The sideways margin is larger than kFilterTolerance, so ink that has spread too far still
    // lies inside the searched part and shows up as a difference.
    const QRectF around = word.Box.adjusted(-0.4, 0, 0.4, 0);
    const QRectF wanted = InkIn(sent, around), found = InkIn(received, around);
    // Without ink in the sent picture the comparison below would prove nothing.
    ASSERT_FALSE(wanted.isEmpty());
    for (const auto edge : {&QRectF::left, &QRectF::top, &QRectF::right, &QRectF::bottom}) {
      EXPECT_NEAR((found.*edge)(), (wanted.*edge)(), kFilterTolerance) << word.Text.toStdString();
    }
  }
}

class Print : public DesktopTest {
 protected:
  PrintedJob Stampa(int clicks = 1) {
    // The count is read before the click, so that the job waited for is the one this click makes
    // and not an earlier one.
    const int next = printSystem->JobCount() + 1;
    Click(at::kStampa, clicks);
    PrintedJob job = printSystem->WaitForJob(next);
    desktop->WaitForFocusIn(kForm);
    return job;
  }

  PrintedJob PrintFromPreview() {
    // As with Stampa, the number of the coming job is fixed before the key goes out. The focus
    // returns to the preview here, not to the form.
    const int next = printSystem->JobCount() + 1;
    desktop->Activate(kPreview);
    desktop->Press("alt+p");
    PrintedJob job = printSystem->WaitForJob(next);
    desktop->WaitForFocusIn(kPreview);
    return job;
  }
};

TEST_F(Print, EveryLabelLandsInItsBox) {
  AddPrinter();
  WriteFile(settingsPath, "[allinea]\r\nedit1 = 450\r\nedit2 = 44\r\n");
  Start();
  TypeSampleSlip();
  Click(at::kReset);
  // The form starts with one copy, and two clicks make it three.
  Click(at::kMoreCopies, 2);

  const PrintedJob job = Stampa();
  EXPECT_EQ(job.Copies, 3);
  EXPECT_EQ(job.Media.toStdString(), "iso_a4_210x297mm");
  EXPECT_EQ(job.Sides.toStdString(), "one-sided");
  EXPECT_EQ(job.Scaling.toStdString(), "none");
  ASSERT_EQ(job.Pages.size(), 1U);
  EXPECT_NEAR(job.Pages[0].width(), 210, kTolerance);
  EXPECT_NEAR(job.Pages[0].height(), 297, kTolerance);
  EXPECT_THAT(job.Fonts.toStdString(), HasSubstr("LiberationSans-Bold"));
  EXPECT_THAT(job.Fonts.toStdString(), HasSubstr("LiberationMono-Bold"));
  ExpectSampleSlip(job, 15, 20);

  ExpectSampleSlip(Stampa(), 450, 44);  // the saved offsets are back
}

TEST_F(Print, ADriverlessPrinterGetsWholeSlipsRightEndFirstWhateverItsQueuesDefaults) {
  const Inkjet inkjet(scratch);
  printSystem.emplace(scratch);
  printSystem->AddDriverlessPrinter("inkjet", inkjet.Address());
  // Each of these defaults would show if the job did not override it, for instance as a second
  // sheet when one copy is asked for.
  printSystem->SetOptions(
      "inkjet", {"copies-default=2", "number-up-default=2", "orientation-requested-default=6",
                 "print-scaling-default=fit", "sides-default=two-sided-long-edge"});
  Start();
  TypeSampleSlip();

  for (const int copies : {1, 3}) {
    SCOPED_TRACE(copies);
    // The reset is repeated in each round, because the saved offsets come back after a print.
    Click(at::kReset);
    if (copies > 1) Click(at::kMoreCopies, copies - 1);
    const PrintedJob job = Stampa();
    const std::vector<QImage> sheets = inkjet.TakeSheets();
    EXPECT_EQ(std::ssize(sheets), copies);
    EXPECT_EQ(job.Sides.toStdString(), "one-sided");
    ExpectSampleSlip(job, 15, 20);
    // Drawn at the inkjet's own resolution, so that one dot means the same length in both
    // pictures.
    const QImage sent = printSystem->Picture(printSystem->JobCount(), Inkjet::kDotsPerInch);
    for (const QImage& sheet : sheets) ExpectSameInk(sheet, sent, job);
  }
}

TEST_F(Print, AJobIsWholeOnAFullDisk) {
  AddPrinter();
  {
    const FileSizeLimit fullDisk(4096);  // which the program inherits
    // Only the launch stands inside the block: the program keeps the limit for its whole life,
    // while the test gets rid of it at once.
    Launch();
  }
  desktop->WaitForFocusIn(kForm);
  TypeSampleSlip();
  ExpectSampleSlip(Stampa(), 0, 0);
}

TEST_F(Print, TheScreensDensityDoesNotReachThePaper) {
  AddPrinter();
  // Set before the start, since a process receives its environment when it is launched.
  setenv("QT_SCALE_FACTOR", "1.5", 1);
  Start();
  // The form's 474 pixels times 1.5.
  EXPECT_EQ(desktop->PlaceOf(kForm).height(), 711);
  TypeSampleSlip();
  desktop->Type("\t ");  // on to "STAMPA", and press it
  ExpectSampleSlip(printSystem->WaitForJob(1), 0, 0);
}

TEST_F(Print, TheLongestAmountIsWholeOnBothPartsInFiguresAndInNarrowedWords) {
  AddPrinter();
  Start();
  desktop->Type("\t1\t99\tPayee");
  // Two steps back from the payee, over the cents to the euros, where the new amount replaces the
  // 1. The words must follow a change made after the cents were filled.
  for (int field = 0; field < 2; ++field) desktop->Press("shift+Tab");
  desktop->Type("54454");

  const PrintedJob job = Stampa();
  // Euros and cents touch and are read as one word, once on each part.
  EXPECT_EQ(std::ranges::count(job.Words, "5445499", &PrintedWord::Text), 2);
  const auto payee = FindText(job, "Payee", {OnPaper(30), OnPaper(59)}, false);
  ASSERT_TRUE(payee);
  for (const int edge : {86, 654}) {
    const auto box = FindText(job, "#CINQUANTAQUATTROMILAQUATTROCENTOCINQUANTAQUATTRO/99#",
                              {OnPaper(edge), OnPaper(27)}, false);
    ASSERT_TRUE(box) << edge;
    EXPECT_NEAR(box->left(), OnPaper(edge), kTolerance);
    // The words are squeezed into 377 pixels, about 99.7 mm, in width only: their height stays
    // that of the payee's line.
    EXPECT_NEAR(box->right(), OnPaper(edge + 377), kTolerance);
    EXPECT_NEAR(box->top(), OnPaper(27), kTolerance);
    EXPECT_NEAR(box->height(), payee->height(), kTolerance);
  }
}

TEST_F(Print, ThePreviewPrintsWithTheCopiesOfTheLastStampa) {
  AddPrinter();
  Start();
  Click(at::kMoreCopies);
  OpenPreview();
  // The extra copy is already set on the form, but no Stampa has taken it up yet, so the preview
  // still prints one.
  EXPECT_EQ(PrintFromPreview().Copies, 1);
  EXPECT_EQ(Stampa().Copies, 2);
  EXPECT_EQ(PrintFromPreview().Copies, 2);
}

TEST_F(Print, ADoubleClickPrintsOnce) {
  AddPrinter();
  Start();
  Stampa(2);
  // By now the second click has been handled too; without this wait a late second job would escape
  // the count.
  SaveOffsets();
  EXPECT_EQ(printSystem->JobCount(), 1);
}

TEST_F(Print, AHeldKeyPrintsOnceAndTypesNothing) {
  AddPrinter();
  Start();
  TypeSampleSlip();
  desktop->Press("Tab");
  desktop->Hold("space");
  printSystem->WaitForJob(1);
  desktop->WaitForFocusIn(kForm);

  OpenPreview();
  desktop->Hold("alt+p");
  printSystem->WaitForJob(2);
  desktop->WaitForFocusIn(kPreview);
  desktop->Hold("alt+c");
  desktop->WaitForFocusIn(kForm);
  EXPECT_EQ(printSystem->JobCount(), 2);
  // Spaces that the held key had typed into a field would change this slip.
  ExpectSampleSlip(Stampa(), 0, 0);
}

TEST_F(Print, NoGuessAmongPrintersAndNoSilenceAboutARefusedJob) {
  AddPrinter("first");
  AddPrinter("second");
  Start();
  Click(at::kStampa);
  Answer("Error");
  EXPECT_EQ(printSystem->JobCount(), 0);

  printSystem->SetDefault("second");
  EXPECT_EQ(Stampa().Queue.toStdString(), "second");

  // The user's file is written only after the system default has been seen to work, so the change
  // of queue must come from it.
  WriteFile(scratch.NewFolder("home/.cups") / "lpoptions", "Default first\n");
  WriteFile(scratch / "cups/lpoptions", "Default first\n");  // root's own are kept here
  EXPECT_EQ(Stampa().Queue.toStdString(), "first")
      << "the user's default comes before the system's";

  printSystem->RefuseJobs("first");
  Click(at::kStampa);
  Answer("Error");
  // These are the two jobs accepted above; the refused one added none.
  EXPECT_EQ(printSystem->JobCount(), 2);
}

// The print service stalls or breaks in the middle of a job, and keeps whatever it has taken.
class PrintInProgress : public DesktopTest {
 protected:
  // Texts from the request that creates a job, and from the one that carries its document.
  static constexpr std::string_view kCreation = "job-name", kDocument = "%PDF";
  const QString kProgress = "Printing progress";

  PrintInProgress() {
    AddPrinter();
    // A paused queue accepts jobs but keeps them, which lets the tests count what was left behind.
    printSystem->Pause("slip");
    // The relay is given the real server's address and must stand before the program starts and
    // looks for its server.
    relay.emplace(getenv("CUPS_SERVER"));
    Start();
  }

  // Runs the given actions while the print request is held up. The return of the focus and the
  // saved offsets then show that the program is still alive and has no dialog open.
  void StampaStalledAt(std::string_view request, const std::function<void()>& meanwhile) {
    relay->StallAt(
        request, [&] { Click(at::kStampa); }, meanwhile);
    desktop->WaitForFocusIn(kForm);
    SaveOffsets();  // which a dialog would prevent
  }

  std::optional<Relay> relay;
};

TEST_F(PrintInProgress, InputMadeMeanwhileIsDropped) {
  StampaStalledAt(kCreation, [&] {
    Click(at::kStampa);
    desktop->Type(" ");
  });
  // One job, so neither the second click nor the space was kept and carried out later.
  EXPECT_EQ(printSystem->QueuedCount(), 1);

  StampaStalledAt(kDocument, [&] {
    Click(at::kChiudi);
    desktop->PressCloseBox(kForm);
  });
  EXPECT_EQ(printSystem->QueuedCount(), 2);
}

TEST_F(PrintInProgress, CancelLeavesNothingQueuedAndIsNoFailure) {
  StampaStalledAt(kCreation, [&] { desktop->Click(kProgress, {140, 62}); });
  EXPECT_EQ(printSystem->QueuedCount(), 0);
  EXPECT_EQ(printSystem->JobCount(), 0) << "the printer could have begun with the document";

  // At this point the job already exists at the server, so cancelling has to remove it as well.
  StampaStalledAt(kDocument, [&] { desktop->PressCloseBox(kProgress); });
  EXPECT_EQ(printSystem->QueuedCount(), 0);
}

TEST_F(PrintInProgress, ACutJobIsAFailureAndLeavesNothingQueued) {
  // The connection breaks after the job was created, so the program must both report the failure
  // and take the job back.
  relay->CutAt(kDocument);
  Click(at::kStampa);
  Answer("Error");
  EXPECT_EQ(printSystem->QueuedCount(), 0);
}

}  // namespace
