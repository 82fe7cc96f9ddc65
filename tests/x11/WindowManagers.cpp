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
      KWin(QStringLiteral("kwin-breeze"), QStringLiteral("library=org.kde.breeze\ntheme=Breeze\n")),
      // No decoration plugin: KWin frames its windows with no border at all.
      KWin(QStringLiteral("kwin-plain"), QStringLiteral("NoPlugin=true\n")),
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
