/*
 * Works the fields, spinners and buttons as a user would, and checks what is let in and what
 * follows from it. The fixture starts the program in its constructor, so a test begins on an empty
 * slip with the focus in CCNR, and several tests type or paste there without clicking first. Text
 * set through SetText stands for the program's own and is not cut to the limits that meet the
 * user's input.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <numeric>

#include "tests/form/FormTest.h"

namespace {

class Input : public FormTest {
 protected:
  Input() { Start(); }

  // A letter made with a dead key.
  static void Compose(const QString& letter) {
    QInputMethodEvent event;
    event.setCommitString(letter);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    Settle();
  }

  // Presses the space bar for a second or two. Each repeat is a release and a press of the same
  // time, and Qt may fail to mark them as such.
  static void HoldSpace(
      bool repeatsMarked, const std::function<void()>& beforeRelease = [] {}) {
    // The times are made up: a press at 1000, a release and a press together at 1500, 2000 and
    // 2500, and the true release at 2520. The equal times are the sign of a repeat when the mark
    // is missing.
    ulong time = 1000;
    const auto send = [&](QEvent::Type type, bool marked) {
      QKeyEvent event(type, Qt::Key_Space, {}, " ", marked);
      event.setTimestamp(time);
      QApplication::sendEvent(MainFM->Widget().windowHandle(), &event);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 3; ++repeat) {
      time += 500;
      send(QEvent::KeyRelease, repeatsMarked);
      send(QEvent::KeyPress, repeatsMarked);
    }
    QTest::qWait(200);  // time for a false release to take effect
    beforeRelease();
    time += 20;
    send(QEvent::KeyRelease, false);
  }

  void PasteFromContextMenu(const QString& name, const QString& text) {
    QApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, Edit(name).mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&Edit(name), &event);
    auto* const menu = Edit(name).findChild<QMenu*>();
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith("&Paste")) menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    Settle();
    // processEvents leaves deferred deletions to an event loop. Without this line the closed menu
    // could still be a child of the field, and the next findChild might return it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(Input, TabWalksTheCycleBothWaysAndSelectsEachText) {
  const QStringList cycle = {"CCNR",      "IMPORTO",  "CENTES",     "INTEST1", "INTEST2", "CAUSAL1",
                             "CAUSAL2",   "ESEG1",    "ESEG2",      "VIA",     "CAP",     "LOCAL",
                             "StampaBtn", "ListBox1", "PreviewBtn", "Edit3",   "NUOVOBTN"};
  Fill(SampleSlip());
  Click("CCNR");
  EXPECT_FALSE(Edit("CCNR").hasSelectedText());
  // With 17 stops, i = 17 wraps to index 0 and proves the return to CCNR, from which the backward
  // walk then reaches NUOVOBTN first.
  for (int i = 1; i <= cycle.size(); ++i) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), cycle[i % cycle.size()]);
    if (const auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      EXPECT_EQ(edit->selectedText(), edit->text());
    }
  }
  for (auto name = cycle.rbegin(); name != cycle.rend(); ++name) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), *name);
  }

  Click("IMPLETT");
  EXPECT_EQ(Focused(), "IMPLETT");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "PreviewBtn");
  Press(Qt::Key_Return);  // presses no button, so no preview opens
}

TEST_F(Input, NumericFieldsRefuseEveryCharacterButADigit) {
  // The slash and the colon are the neighbours of 0 and 9 in ASCII, and the Arabic-Indic three is
  // a digit to Unicode but not here.
  const std::function<void()> refused[] = {
      [&] { Type("a"); },
      [&] { Type(","); },
      [&] { Type("/"); },
      [&] { Type(":"); },
      [&] { Type("à"); },
      [&] { Type("٣"); },
      [&] { Compose("ê"); },
      [&] { Press(Qt::Key_Backspace); },
      [&] { Press(Qt::Key_Return); },
      [&] { Press(Qt::Key_Escape); },
      [&] { Press(Qt::Key_V, Qt::ControlModifier); },
      [&] { Press(Qt::Key_Z, Qt::ControlModifier); },
  };
  // A Ctrl+V that slipped through would leave a 7 in the text checked below.
  QApplication::clipboard()->setText("7");
  for (const char* name : {"IMPORTO", "CENTES", "CAP"}) {
    Fill({{name, "0"}});
    for (const auto& key : refused) {
      ExpectDialog(kDigitsDialog);
      key();
    }
    Type("9");  // the focus is back, and selected nothing that this would replace
    EXPECT_EQ(Text(name), "09") << name;
  }
}

TEST_F(Input, NumericFieldsLetCommandKeysAndPastesThrough) {
  Fill({{"CAP", "123456"}});
  EXPECT_EQ(Text("CAP"), "12345");
  // Five characters fit. With the caret after the 1, three deletions leave "15", the pasted "a"
  // makes "1a5", and of "bcd" there is room for two.
  Press(Qt::Key_Home);
  Press(Qt::Key_Right);
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Delete);
  Press(Qt::Key_F5);
  Paste("a");
  PasteFromContextMenu("CAP", "bcd");
  EXPECT_EQ(Text("CAP"), "1abc5");
  EXPECT_FALSE(Edit("CAP").hasSelectedText());
}

TEST_F(Input, EachFieldStopsAtItsLimit) {
  const std::pair<const char*, int> limits[] = {{"CCNR", 8},     {"IMPORTO", 5},  {"CENTES", 2},
                                                {"INTEST1", 34}, {"INTEST2", 34}, {"CAUSAL1", 45},
                                                {"CAUSAL2", 45}, {"ESEG1", 23},   {"ESEG2", 23},
                                                {"VIA", 23},     {"CAP", 5},      {"LOCAL", 17}};
  // No field is clicked: the table follows the tab order, and Tab selects the old text so that the
  // paste replaces it.
  for (const auto& [name, limit] : limits) {
    Paste(QString(60, '1'));
    Type("2");
    EXPECT_EQ(Text(name), QString(limit, '1')) << name;
    Press(Qt::Key_Tab);
  }
}

TEST_F(Input, TheLimitCutsOnlyWhatTheUserAdds) {
  const struct {
    const char* Before;
    int SelectionStart, SelectionLength;
    const char *Pasted, *After;
  } cases[] = {
      {"abcdef", 2, 0, "XYZ", "abXYcdef"},
      {"aaaaaaab", 1, 0, "a", "aaaaaaab"},
      {"abcdefgh", 2, 2, "WXYZ", "abWXefgh"},
      {"abcdefgh", 0, 8, "abcdefXYZ", "abcdefXY"},
      {"set by the program", 3, 0, "X", "set by the program"},
      {"set by the program", 0, 18, "123456789", "12345678"},
      {"", 0, 0, "a\tb\r\nc", "a b"},
      {"", 0, 0, "€ł😀à", "€??à"},
  };
  // CCNR holds eight. Six characters leave room for "XY" of "XYZ", and replacing two of eight
  // leaves room for "WX". The 18 characters set by the program stay whole but admit nothing at the
  // caret. Pasted text ends at the line break, a tab turns into a space, and the emoji, two UTF-16
  // units, becomes one question mark.
  for (const auto& c : cases) {
    MainFM->CCNR->SetText(c.Before);
    Edit("CCNR").setSelection(c.SelectionStart, c.SelectionLength);
    Paste(c.Pasted);
    EXPECT_EQ(Text("CCNR"), c.After);
  }

  MainFM->CCNR->SetText("set by the program");
  Press(Qt::Key_End);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Text("CCNR"), "set by the progra");
}

TEST_F(Input, FieldsHoldTheCodePageAndNothingElse) {
  Type("è łx");
  Compose("ê");
  Compose("ő");
  // The text has one byte per character: E8 is è, EA is ê, and the two letters that the code page
  // lacks have become question marks.
  EXPECT_EQ(MainFM->CCNR->Text(), "\xE8 ?x\xEA?");

  std::string everyByte(256, '\0');
  std::iota(everyByte.begin(), everyByte.end(), '\0');
  MainFM->CCNR->SetText(everyByte);
  Press(Qt::Key_Tab);
  EXPECT_EQ(MainFM->CCNR->Text(), everyByte);
}

TEST_F(Input, EnteringThePayeeWritesTheAmountInWords) {
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Tab);
  EXPECT_EQ(Slip(), Texts{}) << "an untouched amount is emptied";

  Fill({{"IMPORTO", "54454"}, {"CENTES", "99"}});
  Press(Qt::Key_Tab);
  const QString words = "#CINQUANTAQUATTROMILAQUATTROCENTOCINQUANTAQUATTRO/99#";
  EXPECT_EQ(Text("IMPLETT"), words);

  Fill({{"IMPORTO", "21"}});
  // A new amount alone changes nothing: the old words stay, and IMPLETT takes no typing, until
  // INTEST1 is entered again.
  Click("IMPLETT");
  Type("x");
  EXPECT_EQ(Text("IMPLETT"), words);
  Click("INTEST1");
  EXPECT_EQ(Text("IMPLETT"), "#VENTUNO/99#");

  MainFM->IMPORTO->SetText("1");
  PasteFromContextMenu("INTEST1", "coming back from a menu is no entry");
  EXPECT_EQ(Text("IMPLETT"), "#VENTUNO/99#");
}

TEST_F(Input, APastedNonNumberFailsOncePerEntry) {
  Fill(SampleSlip());
  Click("IMPORTO");
  Paste("x");
  const Texts before = Slip();
  ExpectDialog(kErrorDialog);
  Click("INTEST1");
  EXPECT_EQ(Focused(), "INTEST1");
  // Leaving and coming back counts as a new entry and fails again. The return from the first
  // dialog did not, or a second one would have shown.
  Press(Qt::Key_Tab);
  ExpectDialog(kErrorDialog);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Slip(), before);
}

TEST_F(Input, SpinnersStepFromWhatTheirBuddyShows) {
  const struct {
    platform::TEdit* Buddy;
    const char *Spinner, *Arrow, *Before, *After;
  } cases[] = {
      {MainFM->Edit1, "UpDown1", "Up", "33", "38"},
      {MainFM->Edit1, "UpDown1", "Up", "448", "450"},
      {MainFM->Edit1, "UpDown1", "Down", "3", "0"},
      {MainFM->Edit1, "UpDown1", "Up", "2147483647", "450"},
      {MainFM->Edit2, "UpDown2", "Up", "abc", "22"},
      {MainFM->Edit2, "UpDown2", "Up", "50", "50"},
      {MainFM->Edit3, "UpDown3", "Down", "1", "1"},
      {MainFM->Edit3, "UpDown3", "Up", "100", "100"},
  };
  // 33 to 38 is a step of five, 448 stops at the top of 450, and the largest 32-bit integer also
  // comes down to 450 rather than overflowing.
  for (const auto& c : cases) {
    c.Buddy->SetText(c.Before);
    Click(*Find(c.Spinner).findChild<QToolButton*>(c.Arrow));
    EXPECT_EQ(c.Buddy->Text(), c.After);
  }

  Click("Edit3");
  Type("7");
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Up);
  EXPECT_EQ(Text("Edit3"), "99");
}

TEST_F(Input, ADoubleClickPressesAButtonOnce) {
  int presses = 0;
  MainFM->StampaBtn->OnClick = [&](auto*) { ++presses; };
  QTest::mouseDClick(MainFM->Widget().windowHandle(), Qt::LeftButton, {},
                     Find("StampaBtn").geometry().center());
  EXPECT_EQ(presses, 1);
}

TEST_F(Input, AHeldSpaceBarPressesAButtonAtItsReleaseAndRepeatsOnlyInAField) {
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    MainFM->CCNR->SetText("123");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);  // to "NUOVO", which returns to the account number
    HoldSpace(marked, [&] { EXPECT_EQ(Text("CCNR"), "123"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focused() == "CCNR"; }, 30'000));
    EXPECT_EQ(Text("CCNR"), "");

    HoldSpace(marked);
    // One press and three repeats make four spaces.
    EXPECT_EQ(Text("CCNR"), "    ");
  }
}

// Stands where the desktop's viewer would.
class Viewer : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its name, so the method has to be invokable. That needs Q_OBJECT, and
  // with it the moc include at the end.
  Q_INVOKABLE void Open(const QUrl& document) { Opened << document.toLocalFile(); }
  QStringList Opened;
};

TEST_F(Input, InfoOpensTheGuideOfTheCurrentFolderIfThereIsOne) {
  Viewer viewer;
  QDesktopServices::setUrlHandler("file", &viewer, "Open");
  Click("INFOBTN");
  EXPECT_TRUE(viewer.Opened.isEmpty());

  WriteFile(scratch / "leggimiprima_v4.pdf", "%PDF");
  Click("INFOBTN");
  EXPECT_EQ(viewer.Opened, QStringList{canonical(scratch / "leggimiprima_v4.pdf").c_str()});
  // The handler is registered for the whole process and points to a local object, so it is removed
  // before viewer goes.
  QDesktopServices::unsetUrlHandler("file");
}

}  // namespace

#include "InputTest.moc"
