// The desktops the acceptance tests run under: for each row of
// window-managers.txt, how its window manager is started and the screen it
// gets.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// A monitor of a screen split into several (a laptop and its projector).
struct Monitor {
  QRect place;
  bool primary = false;
};

struct WindowManager {
  QString name;  // as given in SZAMITOGEP_TEST_WM
  QString program;
  QStringList arguments;
  QStringList environment;  // NAME=value, for the window manager only
  QString kwinrc;           // the contents of its private kwinrc, if any
  // Services of the desktop's session that the window manager needs and
  // its bus does not start by itself, started before it where installed.
  QStringList helpers;
  // A Wayland compositor that starts its own X server (Xwayland) for the
  // program, instead of a window manager on Xvfb.
  bool compositor = false;
  // Run from a plain copy of the program in the session's home: the
  // installed file carries a capability that a container may refuse.
  bool copied = false;
  // Offers to minimise every dialog, whatever its hints ask: openbox lets
  // no Motif hint take a button away, KWin takes the Motif hints' minimise
  // for bogus and minimises a dialog with the window it belongs to.
  bool minimisesDialogs = false;
  QSize screen{1024, 768};
  // Its monitors, where it is split into several.
  std::vector<Monitor> monitors;
  qreal scale = 1;  // QT_SCALE_FACTOR of the program
};

// The window manager named in SZAMITOGEP_TEST_WM, openbox if none is;
// null for a name that is not in the table.
const WindowManager* ChosenWindowManager();
