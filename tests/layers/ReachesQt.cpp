// Window code that reaches Qt past the platform, for the layer check to
// refuse: a Qt header, a Qt member of a window, a Qt function.
#include <QTimer>

#include "Unit2.h"

void ReachQt(TForm2& form) {
  form.deleteLater();
  QTimer::singleShot(0, [] {});
}
