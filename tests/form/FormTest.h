// The real program on Qt's offscreen platform, in a folder of its own, and a user who works it with
// key and mouse events. Controls are found by name.
#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/MainU.h"
#include "platform/Application.h"
#include "tests/support/Records.h"
#include "tests/support/Scratch.h"

// A dialog as the user sees it: title, icon, text and buttons.
inline const std::string kErrorDialog =
    "Error | stop | E' stato commesso un errore !\nChiudere e riavviare il programma | OK";
inline const std::string kDigitsDialog =
    "Versalino Quarvo ver_4 | none | Accetto solo valori numerici !! | OK";
inline const std::string kSaveDialog = "Confirm | question | Volete salvare i dati ? | OK Cancel";
inline const std::string kQuitDialog =
    "Confirm | question | Volete terminare il programma ? | OK Cancel";
inline const std::string kDeleteDialog =
    "Information | information | ATTENZIONE, siete sicuri di voler\n cancellare questo record ? | "
    "&Yes &No";

void PrintTo(const QString& text, std::ostream* stream);

class FormTest : public QObject, public testing::Test {
 protected:
  using Action = std::function<void(QWidget& window)>;

  FormTest();
  ~FormTest() override;

  // Starts the program, on an archive with these bytes if any are given.
  void Start(std::string_view archive = {});
  std::string ArchiveBytes() const { return ReadFile(archivePath); }

  template <class Widget = QWidget>
  Widget& Find(const QString& name) const {
    auto* const found = MainFM->Widget().findChild<Widget*>(name);
    if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return *found;
  }
  QLineEdit& Edit(const QString& name) const { return Find<QLineEdit>(name); }
  QString Text(const QString& name) const { return Edit(name).text(); }
  static QString Focused() { return MainFM->Widget().focusWidget()->objectName(); }

  Texts Slip() const;
  void Fill(const Texts& slip);
  QStringList Lines() const;
  bool RecordButtonsShown() const;

  void Click(const QString& name) { Click(Find(name)); }
  void Click(QWidget& widget, std::optional<QPoint> point = {}, Qt::KeyboardModifiers keys = {});
  void ClickLine(int row, Qt::KeyboardModifiers keys = {});
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Type(const QString& text);
  void Paste(const QString& text);

  // Announces the next dialog and what the user will do in it. Any other dialog fails the test, as
  // does one that never comes.
  void ExpectDialog(std::string appearance, Action reply = Key(Qt::Key_Return));
  static Action Key(Qt::Key key);
  static Action Button(const QString& caption);
  static void CloseBox(QWidget& window) { window.close(); }

  // Presses "PREVIEW" and, once the window is open, goes on with this action, which must close it.
  void Preview(Action action = CloseBox);

  // Handles all pending events.
  static void Settle();

  bool eventFilter(QObject* watched, QEvent* event) override;

  Scratch scratch;
  std::filesystem::path archivePath = scratch / "salvato.data";
  std::filesystem::path settingsPath = scratch.NewFolder("program") / "Allinea.ini";
  std::optional<platform::TApplication> application;

 private:
  void Answer(QWidget& dialog);

  std::filesystem::path formerFolder_ = std::filesystem::current_path();
  std::deque<std::pair<std::string, Action>> dialogs_;
  Action inPreview_;
};
