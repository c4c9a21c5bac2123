// Where the layer's texts and rectangles become Qt's, and back.
#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <string_view>

#include "platform/Graphics.h"

namespace platform::qt {

QString ToQString(std::string_view text);
QString ToQString(std::u16string_view caption);

// Each character outside the code page becomes one "?".
std::string FromQString(const QString& text);

// For showing on one line: control characters become blanks, as they do in an edit field.
QString ToOneLine(std::string_view text);

QRect ToQRect(TRect rect);
QRect ToQRect(TBounds bounds);

}  // namespace platform::qt
