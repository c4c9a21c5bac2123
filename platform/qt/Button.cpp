#include "platform/Button.h"

#include "platform/Application.h"
#include "platform/qt/CommandButton.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"

namespace platform {
namespace {

constexpr QColor kDarkFace(0x22, 0x26, 0x2E);

// To the eye, for which green outweighs red and blue: lime is light, red is not.
bool IsLight(const QColor& color) {
  return 0.2 * color.redF() + 0.7 * color.greenF() + 0.1 * color.blueF() > 0.5;
}

}  // namespace

TButton::TButton(TControl& parent, const Description& description)
    : TControl(&parent, std::make_unique<qt::CommandButton>()), caption_(description.Caption) {
  auto& button = static_cast<qt::CommandButton&>(Widget());
  button.setText(qt::ToQString(caption_));
  button.setFocusPolicy(description.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  qt::SetFont(button, description.Font, QPalette::ButtonText);
  if (IsLight(qt::ToQColor(description.Font.Color)))
    qt::SetColor(button, QPalette::Button, kDarkFace);
  SetBounds(description.Bounds);
  QObject::connect(&button, &QPushButton::clicked, [this] { Application().Raise(OnClick, this); });
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

std::uint32_t GetWindowLongA(const TButton& button) { return button.style_; }

void SetWindowLongA(TButton& button, std::uint32_t style) {
  button.style_ = style;
  QString caption = qt::ToQString(button.caption_);
  if ((style & kMultiLineCaption) != 0) caption.replace(u' ', u'\n');
  static_cast<qt::CommandButton&>(button.Widget()).setText(caption);
}

}  // namespace platform
