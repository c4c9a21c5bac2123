// An empty Qt window where the main form would be: the other application of the desktop tests, and
// the reference of the start-up benchmark.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setPalette(QColor(Qt::darkBlue));
  QRect place(0, 0, 507, 474);
  place.moveCenter(window.screen()->geometry().center());
  window.setGeometry(place);
  window.show();
  return QApplication::exec();
}
