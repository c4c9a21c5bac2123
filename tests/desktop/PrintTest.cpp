#include <cmath>

#include "tests/desktop/DesktopTest.h"

namespace {

using testing::HasSubstr;

// Millimetres. At a true 10 points, a typewriter's characters are 6 points apart.
constexpr double kTolerance = 0.2;
constexpr double kPitch = 6 * 25.4 / 72;

double OnPaper(int pixels) { return 5 + pixels * 25.4 / 96; }

// A text of the sample slip and its place on the pre-printed form, before the offsets.
struct Place {
  const char* Text;
  int Top, Edge;
  enum { kArial, kFixedPitch, kFixedPitchEndingAtEdge } Kind = kArial;
};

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
  const qsizetype count = text.count(' ') + 1;
  for (qsizetype first = 0; first + count <= std::ssize(job.Words); ++first) {
    QStringList words;
    QRectF box;
    for (qsizetype i = first; i < first + count; ++i) {
      words << job.Words[i].Text;
      box |= job.Words[i].Box;
    }
    const QPointF corner = ends ? box.topRight() : box.topLeft();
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
    word = words.insert(word, {"345", QRectF(both.topLeft(), QSizeF(3 * kPitch, both.height()))});
  }
}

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
    ASSERT_TRUE(box);
    EXPECT_NEAR(ends ? box->right() : box->left(), wanted.x(), kTolerance);
    EXPECT_NEAR(box->top(), wanted.y(), kTolerance);

    const double fixedPitchWidth = static_cast<double>(text.size()) * kPitch;
    EXPECT_EQ(std::abs(box->width() - fixedPitchWidth) < 0.05, place.Kind != Place::kArial)
        << box->width();
  }
  EXPECT_EQ(std::ssize(job.Words), words);
}

class Print : public DesktopTest {
 protected:
  PrintedJob Stampa(int clicks = 1) {
    const int next = printSystem->JobCount() + 1;
    Click(at::kStampa, clicks);
    PrintedJob job = printSystem->WaitForJob(next);
    desktop->WaitForFocusIn(kForm);
    return job;
  }

  PrintedJob PrintFromPreview() {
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
  WriteFile(settingsPath, "[allinea]\r\nedit1 = 450\r\nedit2 = 50\r\n");
  Start();
  TypeSampleSlip();
  Click(at::kReset);
  Click(at::kMoreCopies, 2);

  const PrintedJob job = Stampa();
  EXPECT_EQ(job.Copies, 3);
  EXPECT_EQ(job.Media.toStdString(), "A4");
  EXPECT_EQ(job.Sides.toStdString(), "one-sided");
  EXPECT_EQ(job.Scaling.toStdString(), "none");
  ASSERT_EQ(job.Pages.size(), 1U);
  EXPECT_NEAR(job.Pages[0].width(), 297, kTolerance);
  EXPECT_NEAR(job.Pages[0].height(), 210, kTolerance);
  EXPECT_THAT(job.Fonts.toStdString(), HasSubstr("LiberationSans-Bold"));
  EXPECT_THAT(job.Fonts.toStdString(), HasSubstr("LiberationMono-Bold"));
  ExpectSampleSlip(job, 15, 20);

  ExpectSampleSlip(Stampa(), 450, 50);  // the saved offsets are back
}

TEST_F(Print, TheScreensDensityDoesNotReachThePaper) {
  AddPrinter();
  setenv("QT_SCALE_FACTOR", "1.5", 1);
  Start();
  EXPECT_EQ(desktop->PlaceOf(kForm).height(), 711);
  TypeSampleSlip();
  desktop->Type("\t ");  // on to "STAMPA", and press it
  ExpectSampleSlip(printSystem->WaitForJob(1), 0, 0);
}

TEST_F(Print, LongWordsAreWholeOnTheRightAndCutByTheirBoxOnTheLeft) {
  AddPrinter();
  Start();
  desktop->Type("\t1\t99\t");
  desktop->Press("shift+Tab");
  desktop->Press("shift+Tab");
  desktop->Type("4444");

  const QString words = "#QUATTROMILAQUATTROCENTOQUARANTAQUATTRO/99#";
  const PrintedJob job = Stampa();
  EXPECT_TRUE(FindText(job, words, {OnPaper(654), OnPaper(27)}, false));
  const auto left = std::ranges::find_if(job.Words, [&](const PrintedWord& word) {
    return word.Text != words && words.startsWith(word.Text);
  });
  ASSERT_NE(left, job.Words.end());
  EXPECT_LE(left->Box.right(), OnPaper(86 + 377));
  EXPECT_GT(left->Box.right(), OnPaper(86 + 377 - 12)) << "another letter would have fitted";
}

TEST_F(Print, ThePreviewPrintsWithTheCopiesOfTheLastStampa) {
  AddPrinter();
  Start();
  Click(at::kMoreCopies);
  OpenPreview();
  EXPECT_EQ(PrintFromPreview().Copies, 1);
  EXPECT_EQ(Stampa().Copies, 2);
  EXPECT_EQ(PrintFromPreview().Copies, 2);
}

TEST_F(Print, ADoubleClickPrintsOnce) {
  AddPrinter();
  Start();
  Stampa(2);
  SaveOffsets();
  EXPECT_EQ(printSystem->JobCount(), 1);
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

  printSystem->RefuseJobs("second");
  Click(at::kStampa);
  Answer("Error");
  EXPECT_EQ(printSystem->JobCount(), 1);
}

}  // namespace
