// Paints a report's page. The printer and the preview both come here, so they cannot differ.
#pragma once

#include "platform/Report.h"

class QPainter;

namespace platform::qt {

inline constexpr double kMillimetresPerInch = 25.4;

// The painter's origin is the paper's top-left corner, and so many of its units make an inch.
void PaintPage(QPainter& painter, double unitsPerInch, const TQuickRep& report);

}  // namespace platform::qt
