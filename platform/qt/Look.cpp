#include "platform/qt/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

#include "platform/qt/Convert.h"

namespace platform::qt {
namespace {

// Liberation Sans has the metrics of Arial.
constexpr std::string_view kProportionalSubstitute = "Liberation Sans";
constexpr std::string_view kFixedPitchSubstitute = "Liberation Mono";

// In its regular weight this screen font is narrower than the substitute, and captions have no
// more room than it needs.
constexpr std::string_view kNarrowScreenFont = "MS Sans Serif";
constexpr int kNarrowStretch = 88;

constexpr TFont kDialogFont{kProportionalSubstitute, 10};

// QFontDatabase::hasFamily runs all of the system's alias rules at each call, which would add up
// to a noticeable part of the start.
bool IsInstalled(const QString& family) {
  static const QStringList installed = QFontDatabase::families();
  return std::ranges::any_of(installed, [&](const QString& name) {
    const QStringView bare = QStringView(name).left(name.indexOf(u" ["));  // "Name [Foundry]"
    return bare.compare(family, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace

void InstallLook() {
  QApplication::setStyle("Fusion");

  QPalette palette(ToQColor(clBtnFace), ToQColor(clBtnFace));
  palette.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0xBF));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QApplication::setPalette(palette);
  QToolTip::setPalette(palette);

  QApplication::setFont(ToQFont(kDialogFont));
}

QColor ToQColor(TColor color) {
  switch (color) {
    case clWindowText:
      return Qt::black;
    case clBtnFace:
      return {0xF0, 0xF0, 0xF0};
    case clBtnShadow:
      return {0xA0, 0xA0, 0xA0};
    case clBtnHighlight:
      return Qt::white;
    case cl3DDkShadow:
      return {0x78, 0x78, 0x78};
    default:
      return qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
  }
}

QFont ToQFont(const TFont& font, double unitsPerInch) {
  QFont result(ToQString(font.Name));
  if (!IsInstalled(result.family())) {
    result = QFont(ToQString(font.FixedPitch ? kFixedPitchSubstitute : kProportionalSubstitute));
    result.setStyleHint(font.FixedPitch ? QFont::Monospace : QFont::SansSerif);
    if (font.Name == kNarrowScreenFont && !font.Bold) result.setStretch(kNarrowStretch);
  }
  result.setPixelSize(qRound(font.Points * unitsPerInch / kPointsPerInch));
  result.setBold(font.Bold);
  return result;
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

void SetFont(QWidget& widget, const TFont& font, QPalette::ColorRole role) {
  widget.setFont(ToQFont(font));
  SetColor(widget, role, ToQColor(font.Color));
}

}  // namespace platform::qt
