#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/qt/Convert.h"

namespace platform {

bool ShellExecuteA(const char* file) {
  const QFileInfo document(qt::ToQString(file));
  // Given a missing file, some openers put up a complaint of their own.
  return document.exists() &&
         QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

}  // namespace platform
