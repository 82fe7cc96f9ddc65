// Window code that reaches Qt past the platform, for the layer check to
// refuse: a Qt header, a Qt class's member, a Qt function.
#include <QTimer>

#include "Unit2.h"

void ReachQt(TForm2&) {
  (new QObject)->deleteLater();
  QTimer::singleShot(0, [] {});
}
