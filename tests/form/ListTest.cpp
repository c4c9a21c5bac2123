/*
 * Checks which actions on the list raise its selection event and with which line. The List fixture
 * loads 30 lines, indexed from 0, and replaces the program's handler with one that notes the
 * selected index, so a test can compare the whole sequence. EmptyList keeps the program's own
 * handler.
 */
#include <QKeyEvent>
#include <QListView>

#include "tests/form/FormTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Thirty lines, and a note of the selected one at each selection event.
class List : public FormTest {
 protected:
  List() {
    std::string archive;
    for (int number = 0; number < 29; ++number) archive += RecordBytes(Numbered(number));
    Start(archive + RecordBytes({{"NUMERO", "\xC8x"}}));
    MainFM->ListBox1->OnClick = [this](auto*) {
      events.push_back(MainFM->ListBox1->SelectedIndex());
    };
  }

  void TabIntoTheList() {
    // From LOCAL the first Tab reaches StampaBtn and the second the list. A click on the list
    // would select a line.
    Click("LOCAL");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "ListBox1");
  }

  void TypeAfter(int milliseconds, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, text == "\b" ? Qt::Key_Backspace : Qt::Key_unknown, {}, text);
    // The pause is written into the event's timestamp, so no test has to wait.
    event.setTimestamp(now += milliseconds);
    QApplication::sendEvent(&Find("ListBox1"), &event);
  }

  std::vector<int> events;
  quint64 now = 0;
};

TEST_F(List, FocusingFillingAndEmptyingSelectNothing) {
  TabIntoTheList();
  Press(Qt::Key_Return);
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(MainFM->ListBox1->SelectedIndex(), -1);
  Press(Qt::Key_Tab);
  Click("MostraBtn");
  MainFM->ListBox1->Clear();
  Click("ListBox1");
  Press(Qt::Key_Down);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(List, EveryClickIsOneEvent) {
  ClickLine(2);
  ClickLine(2);
  ClickLine(2, Qt::ControlModifier);
  ClickLine(20, Qt::ShiftModifier);
  EXPECT_THAT(events, ElementsAre(2, 2, 2, 20));
}

TEST_F(List, EveryKeyThatMovesIsOneEventAndKeepsTheLineInView) {
  TabIntoTheList();
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown,
                            Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up}) {
    Press(key);
  }
  EXPECT_THAT(events, ElementsAre(0, 1, testing::Gt(5), 1, 0, 29, 28));
  const auto& list = Find<QListView>("ListBox1");
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(28, 0))));
}

TEST_F(List, TypingSearchesFromTheFirstLine) {
  const struct {
    int Pause;
    const char* Key;
    std::vector<int> Events;
  } steps[] = {
      {1000, "2", {2}}, {499, "2", {22}}, {499, "7", {}},  {100, "\b", {22}}, {100, "\b", {2}},
      {100, "\b", {0}}, {100, "1", {1}},  {500, "1", {1}}, {100, " ", {1}},   {900, "è", {29}},
  };
  // A pause of 499 extends the search, so "2" and "2" find 22, while one of 500 starts afresh, so
  // the second "1" finds 1 again. The unmatched "7" stays in the search until a backspace removes
  // it.
  for (const auto& step : steps) {
    events.clear();
    TypeAfter(step.Pause, step.Key);
    EXPECT_EQ(events, step.Events) << "step " << &step - steps;
  }
}

using EmptyList = FormTest;

TEST_F(EmptyList, BackspaceRaisesTheEventWithNoLineSelected) {
  Start();
  Click("ListBox1");
  ExpectDialog(kErrorDialog);
  Press(Qt::Key_Backspace);
  // The buttons appear even though the handler ends in the error dialog.
  EXPECT_TRUE(RecordButtonsShown());
}

}  // namespace
