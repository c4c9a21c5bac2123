/*
 * Checks the look of the running form by measuring it: the fixed size, captions that fit and stand
 * clear of their neighbours, contrast on the buttons and the sideways scrolling of the list. The
 * ink of a label is computed from font metrics in the form's coordinates, while the face of a
 * button is read from a grabbed image.
 */
#include <QLabel>
#include <QListView>
#include <QScrollBar>

#include "tests/form/FormTest.h"

namespace {

using Layout = FormTest;

// The smallest rectangle around a label's ink, on the form.
QRect InkOf(const QLabel& label) {
  const QFontMetrics metrics = label.fontMetrics();
  // The text is taken to be centred: 60 pixels of text in a label of 100 start at 20. The tight
  // rectangle is relative to the baseline, hence the shift by the ascent.
  const int indent = (label.width() - metrics.horizontalAdvance(label.text())) / 2;
  return metrics.tightBoundingRect(label.text())
      .translated(label.mapTo(label.window(), QPoint(indent, metrics.ascent())));
}

TEST_F(Layout, StartsAsAnEmptySlipInAFixedWindow) {
  Start();
  const QWidget& form = MainFM->Widget();
  EXPECT_EQ(form.minimumSize(), QSize(507, 474));
  EXPECT_EQ(form.maximumSize(), QSize(507, 474));
  EXPECT_FALSE(form.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
  // Slip leaves out empty fields, so this also says that the other fields of the slip are empty.
  EXPECT_EQ(Slip(), (Texts{{"IMPORTO", "00"}, {"CENTES", "00"}}));
  EXPECT_EQ(Focused(), "CCNR");
  EXPECT_FALSE(RecordButtonsShown());
  EXPECT_FALSE(Find("EditC").isVisible());
  EXPECT_EQ(Find<QPushButton>("INFOBTN").text(), "INFO\n.PDF");
  EXPECT_EQ(Find("INFOBTN").toolTip(), "Informazioni in PDF");
  EXPECT_TRUE(std::filesystem::exists(archivePath));
}

TEST_F(Layout, NoCaptionIsClippedOrRunsIntoItsNeighbour) {
  Start();
  const QWidget& form = MainFM->Widget();
  for (const auto* label : form.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_LE(label->sizeHint().width(), label->width());
    EXPECT_TRUE(form.rect().contains(InkOf(*label)));
    for (const auto* other :
         label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == label || other->isHidden()) continue;
      const auto* const otherLabel = qobject_cast<const QLabel*>(other);
      // Two labels may overlap in their blank parts, so a neighbouring label counts by its ink and
      // another control by its whole rectangle.
      const QRect taken = otherLabel != nullptr
                              ? InkOf(*otherLabel)
                              : QRect(other->mapTo(&form, QPoint()), other->size());
      EXPECT_FALSE(InkOf(*label).intersects(taken)) << other->objectName().toStdString();
    }
  }
  for (const auto* button : form.findChildren<QPushButton*>()) {
    const QSize caption = button->fontMetrics().size(0, button->text());
    EXPECT_TRUE(caption.width() + 6 <= button->width() && caption.height() + 2 <= button->height())
        << button->objectName().toStdString();
  }

  // A field too narrow for its text scrolls when the caret goes to the end.
  MainFM->Edit1->SetText("450");
  Click("Edit1");
  Press(Qt::Key_End);
  EXPECT_EQ(Edit("Edit1").cursorPositionAt({4, 10}), 0);
}

TEST_F(Layout, EveryButtonCaptionStandsOutFromItsFace) {
  Start();
  const auto brightness = [](QColor c) {
    // The weights add up to 1, so black gives 0 and white 1, and the gap asked for is almost half
    // the scale.
    return 0.21 * c.redF() + 0.72 * c.greenF() + 0.07 * c.blueF();
  };
  for (auto* button : MainFM->Widget().findChildren<QPushButton*>()) {
    const QColor face = button->grab().toImage().pixelColor(3, button->height() / 2);
    const QColor caption = button->palette().color(QPalette::ButtonText);
    EXPECT_GT(std::abs(brightness(face) - brightness(caption)), 0.45)
        << button->objectName().toStdString();
  }
}

TEST_F(Layout, TheListScrollsSidewaysAndStaysThereWhenALineIsPicked) {
  Start(RecordBytes(Numbered(0)));
  auto& list = Find<QListView>("ListBox1");
  QScrollBar& bar = *list.horizontalScrollBar();
  // The bar's range is the content less the visible part: a viewport of 400 would give a maximum
  // of 2600.
  EXPECT_EQ(bar.maximum() + list.viewport()->width(), 3000);
  bar.setValue(700);
  Click(*list.viewport(), QPoint(20, 5));
  EXPECT_TRUE(RecordButtonsShown());
  EXPECT_EQ(bar.value(), 700);
}

}  // namespace
