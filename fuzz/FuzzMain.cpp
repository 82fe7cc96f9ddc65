/*
 * Selects Qt's offscreen platform before Initialize, which keeps a preset platform.
 */
#include "FuzzMain.h"

#include <QByteArray>
#include <QtGlobal>

#include "Application.h"

void StartOffscreen() {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  Application->Initialize();
}
