/*
 * Starts bash on the session script, learns the session's environment from what it prints, and
 * drives the session with command line tools run in that environment. The constructor reads the
 * environment first and only then sets ready_, since Run hands it to every tool. Key, Type, Click,
 * Capture, WorkArea and SetDpi all go through Run. PrepareTemplate stands apart: where it makes
 * the template, it has to run before the first session, which inherits the folder's path from this
 * process's environment.
 */
#include "WineSession.h"

#include <QTemporaryDir>

namespace {

// The session's environment, printed by the command it runs, which then
// waits for its input to close: the session ends when the test closes it.
const QString PrintAndWait = QStringLiteral("env -0 && echo && read -r _");

QProcessEnvironment SessionAsked(QSize screen) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The script learns the size from this variable, as "1024x768"; the rest of this process's
  // environment, the template's path included, passes through unchanged.
  environment.insert(QStringLiteral("WINE_SESSION_SCREEN"),
                     QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
  return environment;
}

}  // namespace

WineSession::WineSession(QSize screen)
    : session_(QStringLiteral("bash"),
               {QStringLiteral(WINE_SESSION_SCRIPT), QStringLiteral("run"), QStringLiteral("bash"),
                QStringLiteral("-c"), PrintAndWait},
               SessionAsked(screen)),
      screen_({0, 0}, screen) {
  if (!session_.Started()) {
    Fail(QStringLiteral("bash could not start wine-session.sh"));
    return;
  }
  // On failure ReadEnvironment has already filled failure_ through Fail, and ready_ keeps its
  // initial false.
  if (!ReadEnvironment()) return;
  ready_ = true;
}

bool WineSession::ReadEnvironment() {
  QProcess& process = session_.Process();
  QByteArray printed;
  // The environment ends in a NUL and a line feed, which no value holds.
  const bool came = WaitUntil(
      [&] {
        // Waits at most 20 ms for output, so that the condition comes round often enough to notice
        // a session that has ended.
        process.waitForReadyRead(20);
        printed += process.readAllStandardOutput();
        // The length of 2 is needed: without it the literal would end at its own NUL. A session
        // that ends early stops the wait at once instead of using up the 120 s.
        return printed.endsWith(QByteArray("\0\n", 2)) || !session_.Running();
      },
      120s);
  if (!came || !session_.Running())
    return Fail(QStringLiteral("the session did not start: ") + QString::fromUtf8(process.readAllStandardError()));
  printed.chop(2);
  for (const QByteArray& entry : printed.split('\0')) {
    // Splits at the first equals sign, so "A=b=c" gives A the value "b=c"; an entry with no name
    // before the sign is left out.
    const qsizetype equals = entry.indexOf('=');
    if (equals > 0)
      environment_.insert(QString::fromUtf8(entry.left(equals)), QString::fromUtf8(entry.mid(equals + 1)));
  }
  return true;
}

// Call it with no program of the session running, for ending the server ends them too. The -k asks
// the server to end and the -w waits until it has, so that the next program cannot meet the old
// one.
bool WineSession::SetDpi(int dpi) {
  // The text scale, from the user's desktop settings, as Windows takes it.
  const ToolResult set = Run(QStringLiteral("wine"),
                             {QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"),
                              QStringLiteral("/v"), QStringLiteral("LogPixels"), QStringLiteral("/t"),
                              QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(dpi), QStringLiteral("/f")});
  // Wine 8 reads it as each program starts, Wine 10 as its desktop does:
  // the server ends, and the next program starts them afresh.
  if (!set.Succeeded() || !Run(QStringLiteral("wineserver"), {QStringLiteral("-k")}).Succeeded() ||
      !Run(QStringLiteral("wineserver"), {QStringLiteral("-w")}).Succeeded())
    return false;
  // Set only after every step has succeeded, as Scale() is worked out from it.
  dpi_ = dpi;
  return true;
}

bool WineSession::Fail(const QString& failure) {
  failure_ = failure;
  return false;
}

WineSession::~WineSession() {
  if (!session_.Running()) return;
  // Closing the input gives the waiting read its end of file, so bash ends and the script can
  // finish; the wait lets it do so before the object goes.
  session_.Process().closeWriteChannel();
  session_.WaitForExit(90s);
}

QRect WineSession::WorkArea() const {
  const ToolResult told = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
  // "_NET_WORKAREA(CARDINAL) = x, y, width, height, ..." for each desktop
  const QString line = QString::fromUtf8(told.output);
  // "= 0, 0, 1024, 768" gives four numbers. A line with no equals sign is taken whole, and with
  // too few commas in it the screen's rectangle is returned below.
  const QStringList numbers = line.mid(line.indexOf('=') + 1).split(',', Qt::SkipEmptyParts);
  if (!told.Succeeded() || numbers.size() < 4) return screen_;
  return {numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(), numbers[2].trimmed().toInt(),
          numbers[3].trimmed().toInt()};
}

ToolResult WineSession::Run(const QString& tool, const QStringList& arguments, std::chrono::milliseconds limit) const {
  return RunTool(tool, arguments, environment_, limit);
}

bool WineSession::Key(const QString& keys) const {
  // True tells that xdotool succeeded, not that a window has acted on the keys; callers wait for
  // the effect themselves.
  return Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).Succeeded();
}

bool WineSession::Type(const QString& text) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text})
      .Succeeded();
}

bool WineSession::Click(QPoint at) const {
  // The --sync holds the click back until the pointer has moved, so that it does not land at the
  // old place.
  return Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
      .Succeeded();
}

QImage WineSession::Capture(const QRect& area) const {
  const ToolResult shot = Run(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                               QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                               QStringLiteral("ppm:-")});
  if (!shot.Succeeded()) return {};
  // One fixed format lets callers compare pixels of two images as plain numbers. A null image
  // stands for a failed capture.
  return QImage::fromData(shot.output, "PPM").convertToFormat(QImage::Format_RGB32);
}

QString PrepareTemplate() {
  if (qEnvironmentVariableIsSet("WINE_SESSION_TEMPLATE")) return {};
  // Static, so the folder lasts until the program exits and is then removed; every session in
  // between can copy from it.
  static QTemporaryDir folder;
  if (!folder.isValid()) return QStringLiteral("no temporary folder for the prefix");
  const ToolResult made = RunTool(QStringLiteral("bash"),
                                  {QStringLiteral(WINE_SESSION_SCRIPT), QStringLiteral("prefix"), folder.path()},
                                  QProcessEnvironment::systemEnvironment(), 180s);
  if (!made.Succeeded()) return QStringLiteral("wine-session.sh could not prepare a prefix");
  // Set only once the prefix is made: SessionAsked copies it into each later session, and a second
  // call of this function returns at its first line.
  qputenv("WINE_SESSION_TEMPLATE", folder.path().toUtf8());
  return {};
}
