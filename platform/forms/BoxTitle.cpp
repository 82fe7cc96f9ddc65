#include "BoxTitle.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

// The bold face at 16 pixels is as wide as the box's own regular one at 18,
// which is measured instead: a face loaded for no text would cost a few
// hundred KiB.
int BoxTitleRoom(const QFont& boxFont, const QString& title) {
  QFont font = boxFont;
  font.setPixelSize(18);
  return QFontMetrics(font).horizontalAdvance(title) + 2 * 3 * 24;
}
