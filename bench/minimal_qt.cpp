// The reference Qt Widgets program: one 696 x 480 window with one label in
// the start window's font. With --quit-when-painted it ends after its
// first paint. Like the program, it loads no desktop theme plugin unless
// QT_QPA_PLATFORMTHEME asks for one.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) QGuiApplication::setDesktopSettingsAware(false);
  QApplication application(argc, argv);
  QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "URW Bookman L"});

  QWidget window;
  window.setWindowTitle("Minimal Qt");
  window.resize(696, 480);
  QLabel label("Nevezd meg a számítógép részeit!", &window);
  QFont font("Bookman Old Style");
  font.setPixelSize(24);
  font.setBold(true);
  font.setItalic(true);
  label.setFont(font);
  label.move(144, 81);

  struct QuitWhenPainted : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      return false;
    }
  } quitWhenPainted;
  if (application.arguments().contains("--quit-when-painted")) label.installEventFilter(&quitWhenPainted);

  window.show();
  return application.exec();
}
