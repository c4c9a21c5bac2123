/*
 * Shows a message in a modal window and returns the answer the user chose. MessageDialog picks
 * title and icon by type, while StopBox takes its title from the caller; both build a
 * MessageWindow and call Ask, which runs until a click stores its answer and accept ends the loop.
 * The order of the answers has a meaning: the first button is the default and the last one answers
 * Escape, so the list must not be empty.
 */
#include "platform/Dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

using Icon = std::optional<QStyle::StandardPixmap>;

constexpr int kIconSize = 32;
constexpr int kSpacing = 14;

// The ampersand marks the underlined letter, which keyPressEvent looks for as well.
const char* CaptionOf(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return "OK";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Yes:
      return "&Yes";
    case Answer::No:
      return "&No";
  }
  return "";
}

// QMessageBox would order the buttons by desktop, and answer the close box with one of them.
class MessageWindow : public QDialog {
 public:
  MessageWindow(std::string_view title, Icon icon, std::string_view text,
                std::initializer_list<Answer> answers)
      : QDialog(qt::Window::Focused()) {
    setWindowTitle(qt::ToQString(title));
    auto* const column = new QVBoxLayout(this);
    column->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    column->setSpacing(kSpacing);
    column->addLayout(NewMessageRow(icon, text));
    column->addLayout(NewButtonRow(answers));
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
    constexpr QSize kRoomForTheTitle(260, 0);
    // Short messages still get 260 pixels for the title; a hint of 400 stays 400, and the height
    // is never raised.
    setFixedSize(sizeHint().expandedTo(kRoomForTheTitle));
  }

  Answer Ask() {
    qt::CentreOnScreen(*this);
    exec();
    // The close box clicks no button, so this is then still Cancel, even if Cancel was not
    // offered.
    return answer_;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Left to QDialog, Escape would close the window without a click; with Yes and No it clicks
    // No.
    if (event->key() == Qt::Key_Escape) return buttons_.back()->click();
    for (QPushButton* button : buttons_) {
      // A key without text, such as Shift, would otherwise search for a bare ampersand and click
      // the first button that has one. Typing y finds &Yes.
      const bool underlined = !event->text().isEmpty() &&
                              button->text().contains(u'&' + event->text(), Qt::CaseInsensitive);
      if (underlined) return button->click();
    }
    QDialog::keyPressEvent(event);
  }

 private:
  QLayout* NewMessageRow(Icon icon, std::string_view text) {
    auto* const row = new QHBoxLayout;
    if (icon) {
      auto* const picture = new QLabel(this);
      picture->setObjectName("Icon");
      picture->setPixmap(style()->standardIcon(*icon).pixmap(kIconSize));
      row->addWidget(picture, 0, Qt::AlignTop);
    }
    auto* const message = new QLabel(this);
    message->setObjectName("Message");
    message->setTextFormat(Qt::PlainText);
    // The label breaks lines at line feeds, so carriage returns are turned into them.
    message->setText(qt::ToQString(text).replace(u'\r', u'\n'));
    row->addWidget(message, 1, icon ? Qt::Alignment() : Qt::AlignHCenter);
    return row;
  }

  QLayout* NewButtonRow(std::initializer_list<Answer> answers) {
    auto* const row = new QHBoxLayout;
    row->addStretch();
    for (const Answer answer : answers) {
      auto* const button = new QPushButton(CaptionOf(answer), this);
      connect(button, &QPushButton::clicked, this, [this, answer] {
        answer_ = answer;
        accept();
      });
      row->addWidget(button);
      buttons_.push_back(button);
    }
    row->addStretch();
    return row;
  }

  // In the order given; the window owns them as their Qt parent.
  std::vector<QPushButton*> buttons_;
  Answer answer_ = Answer::Cancel;
};

}  // namespace

Answer MessageDialog(std::string_view text, DialogType type,
                     std::initializer_list<Answer> buttons) {
  const auto ask = [&](std::string_view title, Icon icon) {
    return MessageWindow(title, icon, text, buttons).Ask();
  };
  switch (type) {
    case DialogType::Error:
      return ask("Error", QStyle::SP_MessageBoxCritical);
    case DialogType::Information:
      return ask("Information", QStyle::SP_MessageBoxInformation);
    case DialogType::Confirmation:
      return ask("Confirm", QStyle::SP_MessageBoxQuestion);
    case DialogType::Plain:
      break;
  }
  return ask(Application().Title(), std::nullopt);
}

void StopBox(std::string_view title, std::string_view text) {
  MessageWindow(title, QStyle::SP_MessageBoxCritical, text, {Answer::Ok}).Ask();
}

}  // namespace platform
