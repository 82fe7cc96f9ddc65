#include "WindowManagers.h"

#include <vector>

namespace {

WindowManager Row(const QString& name, const QString& program, const QStringList& arguments = {}) {
  WindowManager row;
  row.name = name;
  row.program = program;
  row.arguments = arguments;
  return row;
}

WindowManager AtTwiceTheScale(WindowManager row) {
  row.name += QStringLiteral("-2x");
  row.screen *= 2;
  row.scale = 2;
  return row;
}

// The headless GNOME compositor with its Xwayland.
WindowManager GnomeOnWayland() {
  WindowManager row = Row(QStringLiteral("gnome-wayland"), QStringLiteral("mutter"),
                          {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--virtual-monitor"),
                           QStringLiteral("1024x768")});
  row.compositor = true;
  return row;
}

const QString BreezeDecoration = QStringLiteral("library=org.kde.breeze\ntheme=Breeze\n");

WindowManager KWin(const QString& name, const QString& decoration) {
  WindowManager row = Row(name, QStringLiteral("kwin_x11"), {QStringLiteral("--replace")});
  row.environment = {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("KWIN_COMPOSE=N")};
  row.kwinrc = QStringLiteral("[org.kde.kdecoration2]\n") + decoration;
  // Plasma 6's shortcut service, which KWin binds Alt+F4 through, comes
  // only as a service of the user's systemd session; Plasma 5's the bus
  // starts on demand.
  if (const QString kglobalacceld = QStringLiteral(KGLOBALACCELD); !kglobalacceld.isEmpty()) row.helpers << kglobalacceld;
  return row;
}

// Plasma's compositor on a virtual output, drawn in software, with its
// Xwayland. It binds its shortcuts itself, with no service of its own.
WindowManager KWinOnWayland() {
  WindowManager row = Row(QStringLiteral("kwin-wayland"), QStringLiteral("kwin_wayland"),
                          {QStringLiteral("--virtual"), QStringLiteral("--xwayland"), QStringLiteral("--width"),
                           QStringLiteral("1024"), QStringLiteral("--height"), QStringLiteral("768")});
  row.environment = {QStringLiteral("KWIN_COMPOSE=Q")};
  row.kwinrc = QStringLiteral("[org.kde.kdecoration2]\n") + BreezeDecoration;
  row.compositor = true;
  // The installed kwin_wayland carries a file capability (cap_sys_resource
  // in Plasma 5, cap_sys_nice in 6), and exec fails with EPERM in a
  // container whose bounding set lacks it; a plain copy has none and runs
  // the same. It is copied always, not after a refusal, so that every
  // machine starts it one way.
  row.copied = true;
  return row;
}

const std::vector<WindowManager>& Table() {
  static const std::vector<WindowManager> table{
      Row(QStringLiteral("openbox"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}),
      AtTwiceTheScale(Row(QStringLiteral("openbox"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")})),
      Row(QStringLiteral("xfwm4"), QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off")}),
      Row(QStringLiteral("metacity"), QStringLiteral("metacity"),
          {QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")}),
      Row(QStringLiteral("marco"), QStringLiteral("marco"), {QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")}),
      Row(QStringLiteral("mutter"), QStringLiteral("mutter"),
          {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")}),
      GnomeOnWayland(),
      KWin(QStringLiteral("kwin-breeze"), BreezeDecoration),
      // No decoration plugin: KWin frames its windows with no border at all.
      KWin(QStringLiteral("kwin-plain"), QStringLiteral("NoPlugin=true\n")),
      KWinOnWayland(),
      // Its task bar takes the bottom of the screen.
      Row(QStringLiteral("icewm"), QStringLiteral("icewm")),
  };
  return table;
}

}  // namespace

const WindowManager* ChosenWindowManager() {
  const QString chosen = qEnvironmentVariable("SZAMITOGEP_TEST_WM", QStringLiteral("openbox"));
  for (const WindowManager& manager : Table())
    if (manager.name == chosen) return &manager;
  return nullptr;
}
