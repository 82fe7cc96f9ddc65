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

// On a screen as much larger.
WindowManager AtScale(WindowManager row, qreal scale) {
  row.name += QStringLiteral("-%1x").arg(scale);
  row.screen *= scale;
  row.scale = scale;
  return row;
}

WindowManager OnScreen(WindowManager row, QSize screen) {
  row.name += QStringLiteral("-%1x%2").arg(screen.width()).arg(screen.height());
  row.screen = screen;
  return row;
}

// A laptop's screen, with a projector on its right set as the primary monitor.
WindowManager WithAProjectorOnTheRight(WindowManager row) {
  row.name += QStringLiteral("-projector");
  row.screen = QSize(1920 + 1024, 1080);
  row.monitors = {{QRect(0, 0, 1920, 1080), false}, {QRect(1920, 0, 1024, 768), true}};
  return row;
}

WindowManager Openbox() {
  WindowManager row = Row(QStringLiteral("openbox"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  row.minimisesDialogs = true;
  return row;
}

WindowManager Xfwm4() { return Row(QStringLiteral("xfwm4"), QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off")}); }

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
  row.minimisesDialogs = true;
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
  // Its log says why an Xwayland ended, and Xwayland's own last words.
  row.environment = {QStringLiteral("KWIN_COMPOSE=Q"), QStringLiteral("QT_LOGGING_RULES=kwin_xwl.debug=true")};
  row.kwinrc = QStringLiteral("[org.kde.kdecoration2]\n") + BreezeDecoration;
  row.compositor = true;
  row.minimisesDialogs = true;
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
      Openbox(),
      AtScale(Openbox(), 2),
      AtScale(Openbox(), 1.25),
      WithAProjectorOnTheRight(Openbox()),
      OnScreen(Openbox(), {800, 600}),
      Xfwm4(),
      OnScreen(Xfwm4(), {800, 600}),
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
