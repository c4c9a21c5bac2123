/*
 * Runs the program offscreen and works it with synthetic events. The constructor prepares the
 * environment, creates the application and hooks the fixture into it as an event filter. When a
 * dialog shows, the filter schedules Answer, which compares it with the front of the queue filled
 * by ExpectDialog and plays the stored reply, even while the click that opened the dialog has yet
 * to return. The input helpers let pending events run before they return, so a test can check the
 * result at once.
 */
#include "tests/form/FormTest.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <utility>

#include "app/Program.h"
#include "platform/Time.h"
#include "platform/qt/Convert.h"
#include "tests/support/Isolation.h"

namespace {

// Pixmaps have no comparison of their own, so their images are compared with the style's icons at
// 32 pixels. A dialog without the label gives "none", an icon outside the three gives "unknown".
QString IconOf(const QWidget& dialog) {
  const auto* const label = dialog.findChild<QLabel*>("Icon");
  if (label == nullptr) return "none";
  for (const auto& [name, icon] : {std::pair{"stop", QStyle::SP_MessageBoxCritical},
                                   {"question", QStyle::SP_MessageBoxQuestion},
                                   {"information", QStyle::SP_MessageBoxInformation}}) {
    if (label->pixmap().toImage() == dialog.style()->standardIcon(icon).pixmap(32).toImage()) {
      return name;
    }
  }
  return "unknown";
}

std::string AppearanceOf(const QWidget& dialog) {
  const auto* const message = dialog.findChild<QLabel*>("Message");
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  // Keyed by x, the captions come out in the order seen on screen, whatever the order of creation:
  // Cancel at 90 and OK at 10 give "OK Cancel".
  QMap<int, QString> leftToRight;
  for (const auto* button : dialog.findChildren<QPushButton*>()) {
    leftToRight[button->x()] = button->text();
  }
  return QStringList{dialog.windowTitle(), IconOf(dialog), message->text(),
                     leftToRight.values().join(' ')}
      .join(" | ")
      .toStdString();
}

// Qt also warns of painters and widgets that are misused, and that is a fault.
void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (!message.startsWith("This plugin does not support")) ADD_FAILURE() << message.toStdString();
}

}  // namespace

void PrintTo(const QString& text, std::ostream* stream) {
  *stream << '"' << text.toStdString() << '"';
}

FormTest::FormTest() {
  IsolateEnvironment(scratch);
  // Qt reads this variable when its application object is built, so it must be set before emplace.
  // The message handler also precedes that step, to catch warnings from the construction.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::filesystem::current_path(scratch.Path());
  qInstallMessageHandler(FailOnWarning);
  application.emplace(settingsPath.parent_path() / "versalino");
  qApp->installEventFilter(this);
}

FormTest::~FormTest() {
  for (const auto& dialog : dialogs_) ADD_FAILURE() << "never shown: " << dialog.first;
  application.reset();
  platform::SetTimeOfDaySource({});
  // Members are destroyed after this body, so the scratch folder is no longer the current one when
  // its object goes.
  std::filesystem::current_path(formerFolder_);
}

void FormTest::Start(std::string_view archive) {
  // The archive must be in place before StartUp. With no bytes given, whatever a test has put at
  // that path stays.
  if (!archive.empty()) WriteFile(archivePath, archive);
  StartUp(*application);
  MainFM->Show();
  Settle();
}

Texts FormTest::Slip() const {
  Texts slip;
  for (const auto& field : SampleSlip()) {
    const QString text = Text(field.first.c_str());
    if (!text.isEmpty()) slip[field.first] = platform::qt::FromQString(text);
  }
  return slip;
}

void FormTest::Fill(const Texts& slip) {
  // The amount comes before INTEST1, because entering that field writes the amount in words.
  for (const char* name : {"CCNR", "IMPORTO", "CENTES", "INTEST1", "INTEST2", "CAUSAL1", "CAUSAL2",
                           "ESEG1", "ESEG2", "VIA", "CAP", "LOCAL"}) {
    if (!slip.contains(name)) continue;
    Click(name);
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    // Backspace would not do here, since the numeric fields refuse it with a dialog.
    Press(Qt::Key_Delete);
    Type(platform::qt::ToQString(slip.at(name)));
  }
}

QStringList FormTest::Lines() const {
  const QAbstractItemModel& model = *Find<QListView>("ListBox1").model();
  QStringList lines;
  for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row, 0).data().toString();
  return lines;
}

bool FormTest::RecordButtonsShown() const {
  EXPECT_EQ(Find("ModificaBtn").isVisible(), Find("Cancellabtn").isVisible());
  return Find("ModificaBtn").isVisible();
}

// Through the window, so that a hidden or covered control is missed as it would be by a mouse.
void FormTest::Click(QWidget& widget, std::optional<QPoint> point, Qt::KeyboardModifiers keys) {
  QWidget* const window = widget.window();
  window->activateWindow();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, keys,
                    widget.mapTo(window, point.value_or(widget.rect().center())));
  Settle();
}

void FormTest::ClickLine(int row, Qt::KeyboardModifiers keys) {
  auto& list = Find<QListView>("ListBox1");
  const QModelIndex line = list.model()->index(row, 0);
  list.scrollTo(line);
  // A line can be wider than the viewport, so the click goes near the left edge instead of the
  // line's centre.
  Click(*list.viewport(), QPoint(20, list.visualRect(line).center().y()), keys);
}

void FormTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The texts that a real keyboard sends along with these keys.
  const QMap<Qt::Key, QString> texts = {{Qt::Key_Backspace, "\b"}, {Qt::Key_Tab, "\t"},
                                        {Qt::Key_Return, "\r"},    {Qt::Key_Escape, "\x1B"},
                                        {Qt::Key_Delete, "\x7F"},  {Qt::Key_Space, " "}};
  QTest::sendKeyEvent(QTest::Click, MainFM->Widget().windowHandle(), key, texts.value(key),
                      modifiers);
  Settle();
}

void FormTest::Type(const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, MainFM->Widget().windowHandle(),
                        static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
    Settle();
  }
}

void FormTest::Paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  Press(Qt::Key_Insert, Qt::ShiftModifier);
}

void FormTest::ExpectDialog(std::string appearance, Action reply) {
  dialogs_.emplace_back(std::move(appearance), std::move(reply));
}

FormTest::Action FormTest::Key(Qt::Key key) {
  return [key](QWidget& window) { QTest::keyClick(window.focusWidget(), key); };
}

FormTest::Action FormTest::Button(const QString& caption) {
  return [caption](QWidget& window) {
    for (auto* button : window.findChildren<QPushButton*>()) {
      if (button->text() == caption) return QTest::mouseClick(button, Qt::LeftButton);
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  };
}

void FormTest::Preview(Action action) {
  inPreview_ = std::move(action);
  Click("PreviewBtn");
  EXPECT_FALSE(inPreview_) << "the preview did not open";
}

void FormTest::Settle() {
  // An event may post another, as a filled list does before its repaint.
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

bool FormTest::eventFilter(QObject* watched, QEvent* event) {
  auto* const window = qobject_cast<QWidget*>(watched);
  if (event->type() != QEvent::Show || window == nullptr || !window->isWindow()) return false;

  if (qobject_cast<QDialog*>(window) != nullptr) {
    // The zero timer fires once the show is done, inside the dialog's own event loop if it is
    // modal. Naming the window as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, window, [this, window] { Answer(*window); });
  } else if (window->windowTitle() == "Print Preview") {
    QTimer::singleShot(0, window, [this, window] {
      Settle();
      // The exchange below empties inPreview_ before the action runs, which is how Preview knows
      // that the window came.
      EXPECT_TRUE(inPreview_) << "a preview opened";
      (inPreview_ ? std::exchange(inPreview_, {}) : Action(CloseBox))(*window);
    });
  }
  return false;
}

void FormTest::Answer(QWidget& dialog) {
  Settle();  // the dialog takes the focus
  if (dialogs_.empty()) {
    ADD_FAILURE() << "unexpected: " << AppearanceOf(dialog);
  } else {
    const auto [appearance, reply] = dialogs_.front();
    // Removed before the reply runs, so that a dialog opened by the reply meets the next entry.
    // The binding above holds a copy, which outlives the removal.
    dialogs_.pop_front();
    EXPECT_EQ(AppearanceOf(dialog), appearance);
    reply(dialog);
    EXPECT_FALSE(dialog.isVisible()) << "still open: " << appearance;
  }
  // Closes a dialog that the reply left open, as a modal one would keep the program waiting.
  dialog.close();
  if (dialog.parentWidget() != nullptr) dialog.parentWidget()->activateWindow();  // as desktops do
}
