#pragma once

// The placement arithmetic (Placement.h) on Qt's monitors and rectangles.

#include <QMargins>
#include <QRect>
#include <QSize>

#include "Placement.h"

class QScreen;

namespace placement {

// The monitor as Qt tells of it: its available area, which Qt gives in
// device-independent pixels from the monitor's origin, in screen pixels.
Monitor Of(const QScreen& screen);

Rect FromQt(const QRect& rect);
Size FromQt(QSize size);
Margins FromQt(QMargins margins);
QRect ToQt(const Rect& rect);

}  // namespace placement
