// The program and its display: a display that goes away under it, and a
// start on a GNOME desktop.
#include <QFile>
#include <QRegularExpression>
#include <ostream>

#include "ProgramOnX.h"

namespace {

// Qt normally turns its accessibility bridge on only when the desktop asks for it; this setting
// turns it on without a screen reader.
const QString Accessible = QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");

struct LostDisplay {
  bool withBox;        // else at the start window
  bool accessibility;  // Qt's accessibility bridge on, as for a screen reader
};

// GoogleTest finds this by the argument's namespace and uses it to show the parameter; {true,
// true} reads "with a verdict box, accessibility on".
void PrintTo(const LostDisplay& lost, std::ostream* out) {
  *out << (lost.withBox ? "with a verdict box" : "at the start window")
       << (lost.accessibility ? ", accessibility on" : "");
}

class WhenTheDisplayGoes : public OnX, public testing::WithParamInterface<LostDisplay> {};

TEST_P(WhenTheDisplayGoes, TheProgramSaysSoInOneLineAndExitsWithOne) {
  Program program(GetParam().accessibility ? QStringList{Accessible} : QStringList{});
  // Window 0 is the start window and 1 the first question, the only one of the two whose button
  // brings up a verdict box.
  const std::optional<unsigned long> window = GoToWindow(program, GetParam().withBox ? 1 : 0);
  ASSERT_TRUE(window);
  ASSERT_TRUE(WaitUntilActive(*window));
  if (GetParam().withBox) {
    ASSERT_TRUE(Session->Click(*window, Middle(QuestionWindows[0].button)));
    const std::optional<unsigned long> box = program.WaitForBox();
    ASSERT_TRUE(box && WaitUntilActive(*box)) << "no verdict box";
  }
  // A server the session does not own stays up, so nothing after this could hold; the skip also
  // leaves the test body.
  if (!Session->KillServer()) GTEST_SKIP() << "the X server is not this session's";
  EXPECT_EQ(program.Process().WaitForExit(), 1) << program.Process().Ending().toStdString();
  // Read only after the exit has been waited for, so that the text is complete when its lines are
  // counted.
  const QString errors = QString::fromUtf8(program.Process().Process().readAllStandardError());
  // Together with the prefix check below, this leaves no room for a further line from Qt or Xlib:
  // "szamitogep: a\nb\n" counts 2 and fails.
  EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
  EXPECT_TRUE(errors.startsWith(QStringLiteral("szamitogep: "))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lost, WhenTheDisplayGoes,
                         testing::Values(LostDisplay{false, false}, LostDisplay{false, true}, LostDisplay{true, false},
                                         LostDisplay{true, true}),
                         [](const testing::TestParamInfo<LostDisplay>& named) {
                           // The std::string comes first because two character pointers cannot be
                           // added. Test names must be unique and without spaces; {true, false}
                           // gives "WithABox".
                           return std::string(named.param.withBox ? "WithABox" : "AtTheStartWindow") +
                                  (named.param.accessibility ? "Accessible" : "");
                         });

// Libraries of GTK or of a Qt platform theme the process has mapped.
QStringList ThemeLibraries(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  // An unreadable map gives a non-empty list, so a caller that expects no libraries fails instead
  // of passing unchecked.
  if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no maps)")};
  QStringList found;
  for (const QString& line : QString::fromUtf8(maps.readAll()).split('\n'))
    if (line.contains(QStringLiteral("libgtk-3")) || line.contains(QStringLiteral("/platformthemes/")))
      found << line.section(' ', -1);
  // A library is mapped in several segments, each with its own line and the same path.
  found.removeDuplicates();
  return found;
}

// Asking for the reply makes dbus-send wait for it; the literal form leaves out type labels and
// quotes, which the callers' parsing relies on.
QString Call(const QStringList& arguments) {
  return QString::fromUtf8(Session->Run(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--print-reply=literal")} + arguments).output);
}

// The names of the applications registered with the accessibility bus.
QStringList AccessibleApplications() {
  // Accessibility has a bus of its own, whose address is asked for on the session bus. The later
  // calls go to that address.
  const QString bus = Call({QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus.GetAddress")})
                          .trimmed();
  // Without an address there is nobody to ask; a caller that polls simply sees no applications
  // yet.
  if (bus.isEmpty()) return {};
  const QString onBus = QStringLiteral("--bus=") + bus;
  // For ":1.7 /org/a11y/atspi/accessible/root" the first group is ":1.7" and the second the path,
  // the two things needed to address that child.
  static const QRegularExpression child(QStringLiteral("(:\\d+\\.\\d+)\\s+(/\\S+)"));  // bus name, object path
  const QString children = Call({onBus, QStringLiteral("--dest=org.a11y.atspi.Registry"),
                                 QStringLiteral("/org/a11y/atspi/accessible/root"),
                                 QStringLiteral("org.a11y.atspi.Accessible.GetChildren")});
  QStringList names;
  // The name arrives wrapped in a variant, so that word and the padding around it are taken off.
  for (const QRegularExpressionMatch& match : child.globalMatch(children))
    names << Call({onBus, QStringLiteral("--dest=") + match.captured(1), match.captured(2),
                   QStringLiteral("org.freedesktop.DBus.Properties.Get"), QStringLiteral("string:org.a11y.atspi.Accessible"),
                   QStringLiteral("string:Name")})
                 .remove(QStringLiteral("variant"))
                 .trimmed();
  // Duplicates stay in: the count of equal names is what shows a program registered twice.
  return names;
}

TEST_F(OnX, OnAGnomeDesktopTheProgramLoadsNoGtkAndIsOneAccessibleApplication) {
  // Under this desktop name Qt would by default pick its GTK platform theme, which is what the
  // test looks for.
  Program program({QStringLiteral("XDG_CURRENT_DESKTOP=GNOME"), Accessible});
  const std::optional<unsigned long> window = program.WaitForWindow(StartWindow);
  ASSERT_TRUE(window) << "no start window";
  ASSERT_TRUE(WaitUntilActive(*window));
  const QStringList loaded = ThemeLibraries(program.Process().Pid());
  EXPECT_TRUE(loaded.isEmpty()) << "loaded: " << loaded.join(' ').toStdString();
  QStringList applications;
  // Registration goes on beside the window's appearance, hence the polling. The lambda stores each
  // list, so the failure message shows the last one seen.
  EXPECT_TRUE(WaitUntil([&] { return (applications = AccessibleApplications()).contains(BoxTitle); }))
      << "not accessible: " << applications.join(' ').toStdString();
  // A second bridge would register as the first does, while the program
  // handles its first events.
  EXPECT_TRUE(Session->CaughtUp(*window)) << "the program does not answer";
  // Asked anew, since the list that ended the wait may predate a second registration.
  applications = AccessibleApplications();
  Note(QStringLiteral("accessible applications: ") + applications.join(' '));
  EXPECT_EQ(applications.count(BoxTitle), 1) << applications.join(' ').toStdString();
  ASSERT_TRUE(Session->Close(*window));
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
}

}  // namespace
