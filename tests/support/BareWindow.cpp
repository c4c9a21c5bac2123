// A Qt window with one line of text, where the main form would be: the other application of the
// desktop tests, and the reference of the start-up benchmark.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel window("One line of text");
  window.setWindowTitle("Bare window");
  window.setPalette(QColor(Qt::darkBlue));
  QRect place(0, 0, 507, 474);
  place.moveCenter(window.screen()->geometry().center());
  window.setGeometry(place);
  window.show();
  return QApplication::exec();
}
