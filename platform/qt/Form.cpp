/*
 * Runs a form as a top-level window of fixed size and turns Qt's window events into the form's
 * own. FormWindow passes activation and closing to the handlers through Application. Show raises
 * OnShow first, then centres and presents the window.
 */
#include "platform/Form.h"

#include <QCloseEvent>

#include "platform/Application.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

class FormWindow : public qt::Window {
 public:
  explicit FormWindow(TForm* form) : form_(form) {
    // CustomizeWindowHint drops the default buttons, and as no hints ask for them, there is no
    // minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }

 protected:
  bool Activated() override { return Application().Raise(form_->OnActivate, form_); }

  void closeEvent(QCloseEvent* event) override {
    // When Raise returns false the window stays open and the application runs on.
    event->setAccepted(Application().Raise(form_->OnClose, form_));
    if (event->isAccepted()) Application().Terminate();
  }

 private:
  TForm* form_;
};

}  // namespace

TForm::TForm(const Description& description)
    : TControl(nullptr, std::make_unique<FormWindow>(this)) {
  Widget().setWindowTitle(qt::ToQString(description.Caption));
  Widget().setFixedSize(description.Width, description.Height);
  qt::SetColor(Widget(), QPalette::Window, qt::ToQColor(description.Color));
}

TForm::~TForm() {
  while (!controls_.empty()) controls_.pop_back();  // children before their parents
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
  QWidget* previous = nullptr;
  for (TControl* control : controls) {
    // Linking neighbours is enough: A, B, C gives A to B, then B to C.
    if (previous != nullptr) QWidget::setTabOrder(previous, &control->Widget());
    previous = &control->Widget();
  }
}

void TForm::Show() {
  Application().Raise(OnShow, this);
  Widget().setWindowIconText(qt::ToQString(Application().Title()));  // the taskbar's text
  qt::CentreOnScreen(Widget());
  static_cast<FormWindow&>(Widget()).Present();
}

}  // namespace platform
