// Colours, fonts and widget style. All are fixed rather than the desktop's: the form chooses its
// own text colours and pixel sizes, which a dark theme or a wider font would ruin.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/Graphics.h"

class QWidget;

namespace platform::qt {

inline constexpr double kPixelsPerInch = 96;
inline constexpr double kPointsPerInch = 72;

void InstallLook();

QColor ToQColor(TColor color);

// The named font or its substitute, sized for a surface with so many units to the inch.
QFont ToQFont(const TFont& font, double unitsPerInch = kPixelsPerInch);

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// Sets the font, and its colour for the role in which the widget draws its text.
void SetFont(QWidget& widget, const TFont& font, QPalette::ColorRole role);

}  // namespace platform::qt
