/*
 * Converts texts between the code page and Qt's UTF-16 character by character, and rectangles from
 * edges or sizes to QRect.
 */
#include "platform/qt/Convert.h"

#include <QList>

#include "platform/Text.h"

namespace platform::qt {

QString ToQString(std::string_view text) {
  QString result;
  result.reserve(std::ssize(text));
  for (const char byte : text) result += QChar(ToUnicode(byte));
  return result;
}

QString ToQString(std::u16string_view caption) { return QStringView(caption).toString(); }

std::string FromQString(const QString& text) {
  std::string result;
  // UCS-4 joins surrogate pairs, so a character beyond 16 bits is looked up once and not as two
  // halves.
  for (const char32_t character : text.toUcs4()) result += ToCodePage(character);
  return result;
}

QString ToOneLine(std::string_view text) {
  QString line = ToQString(text);
  for (QChar& character : line) {
    if (character.category() == QChar::Other_Control) character = u' ';
  }
  return line;
}

QRect ToQRect(TRect rect) {
  // Right and Bottom lie just outside: edges 10 and 30 give a width of 20.
  return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

QRect ToQRect(TBounds bounds) { return {bounds.Left, bounds.Top, bounds.Width, bounds.Height}; }

}  // namespace platform::qt
