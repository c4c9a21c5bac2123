#include "platform/Edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"

namespace platform {
namespace {

// Shapes what the user has just put into a field. Being a validator, it sees every way in: keys,
// the input method, both clipboards and drag and drop. QLineEdit's own maximum length would also
// cut what the program sets.
class InputRules : public QValidator {
 public:
  explicit InputRules(int limit) : limit_(limit > 0 ? limit : std::numeric_limits<int>::max()) {}

  // The field is about to take this text, which stands as it is.
  void Allow(const QString& text) { accepted_ = text; }

  State validate(QString& text, int& caret) const override {
    if (text == accepted_) return Acceptable;

    // What is new ends at the caret. It begins where the texts part, or earlier when it repeats
    // the characters behind it.
    const qsizetype same = std::ranges::mismatch(text, accepted_).in1 - text.begin();
    const qsizetype growth = text.size() - accepted_.size();
    const qsizetype start = std::clamp<qsizetype>(std::min(same, caret - growth), 0, caret);
    const qsizetype room = limit_ - (text.size() - (caret - start));

    const std::string input = qt::FromQString(text.mid(start, caret - start));
    const QString taken = qt::ToOneLine(input.substr(0, input.find_first_of("\r\n")))
                              .left(std::max<qsizetype>(room, 0));
    text.replace(start, caret - start, taken);
    caret = static_cast<int>(start + taken.size());
    accepted_ = text;
    return Acceptable;
  }

 private:
  int limit_;
  mutable QString accepted_;
};

std::optional<char> CharacterOf(const QKeyEvent& event) {
  const int key = event.key();
  const auto modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<char>(key - Qt::Key_A + 1);
  }
  // Qt gives these keys a text too, but they are commands.
  if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;
  if (event.text().isEmpty()) return std::nullopt;
  return qt::FromQString(event.text()).front();
}

}  // namespace

class TEdit::View : public QLineEdit {
 public:
  View(TEdit* edit, int limit) : edit_(edit), rules_(limit) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(&rules_);
    connect(qApp, &QApplication::focusChanged, &rules_,
            [this](QWidget* /*old*/, QWidget* now) { FocusMovedTo(now); });
  }

  void Show(const QString& text) {
    rules_.Allow(text);
    setText(text);
    setCursorPosition(0);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<char> typed = CharacterOf(*event);
    const std::optional<char> taken = typed ? Offer(*typed) : typed;
    if (taken == typed) {
      QLineEdit::keyPressEvent(event);
    } else if (taken && !isReadOnly()) {
      insert(QChar(ToUnicode(*taken)));
    }
  }

  // A letter composed with a dead key arrives here and not as a key.
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (!event->commitString().isEmpty()) {
      std::string taken;
      for (const char typed : qt::FromQString(event->commitString())) {
        if (const auto character = Offer(typed)) taken += *character;
      }
      event->setCommitString(qt::ToQString(taken), event->replacementStart(),
                             event->replacementLength());
    }
    QLineEdit::inputMethodEvent(event);
  }

 private:
  // What OnKeyPress makes of a typed character.
  std::optional<char> Offer(char key) {
    const bool handled =
        !edit_->OnKeyPress || Application().Deliver(edit_, [&] { edit_->OnKeyPress(edit_, key); });
    return handled && key != '\0' ? std::optional(key) : std::nullopt;
  }

  // Only moves within the form count: a dialog, a menu or another application borrows the focus
  // without the field being left.
  void FocusMovedTo(const QWidget* now) {
    if (now == nullptr || now->window() != window()) return;
    const bool wasCurrent = std::exchange(current_, now == this);
    if (wasCurrent && !current_) deselect();
    if (current_ && !wasCurrent) Application().Raise(edit_->OnEnter, edit_);
  }

  TEdit* edit_;
  InputRules rules_;
  bool current_ = false;
};

TEdit::TEdit(TControl& parent, const Description& description)
    : TControl(&parent, std::make_unique<View>(this, description.Limit)),
      capitals_(description.Capitals) {
  view().setReadOnly(description.ReadOnly);
  view().setFocusPolicy(description.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  qt::SetFont(view(), description.Font, QPalette::Text);
  SetBounds(description.Bounds);
}

TEdit::View& TEdit::view() const { return static_cast<View&>(Widget()); }

std::string TEdit::Text() const { return qt::FromQString(view().text()); }

void TEdit::SetText(std::string_view text) {
  view().Show(capitals_ ? qt::ToQString(ToCapitals(text)) : qt::ToQString(text));
}

void TEdit::SetFocus() {
  view().setFocus();
  view().selectAll();
}

}  // namespace platform
