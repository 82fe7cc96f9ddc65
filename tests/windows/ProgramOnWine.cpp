/*
 * Drives the program and the wincontrols tool under Wine and parses what the tool prints into
 * Shown and Control records. WaitFor must succeed once before List is of use, because it is what
 * learns the program's process id from the window it found. Both then go through ReadListing,
 * which undoes the escapes and attaches each control to the window line above it. The lookups
 * return pointers into a listing, so that listing must outlive them.
 */
#include "ProgramOnWine.h"

namespace {

// Walks left to right and consumes the character after each backslash, so an escaped backslash
// followed by "t" stays a backslash and a "t" and does not become a tab. A lone backslash at the
// end is kept.
QString Unescaped(const QString& field) {
  QString text;
  for (qsizetype at = 0; at < field.size(); ++at) {
    if (field[at] != '\\' || at + 1 == field.size()) {
      text += field[at];
      continue;
    }
    const QChar next = field[++at];
    text += next == 't' ? QChar('\t') : next == 'n' ? QChar('\n') : next == 'r' ? QChar('\r') : next;
  }
  return text;
}

QRect Rectangle(const QString& field) {
  const QStringList numbers = field.split(',');
  if (numbers.size() != 4) return {};
  return {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()};
}

bool Flag(const QString& field) { return field == QStringLiteral("1"); }

}  // namespace

// The pointers refer to this window's own controls and are valid only while it exists unchanged.
// Class names are compared without regard to case, as Windows does.
std::vector<const Control*> Shown::Visible(const QString& wanted) const {
  std::vector<const Control*> found;
  for (const Control& control : controls)
    if (control.visible && control.kind.compare(wanted, Qt::CaseInsensitive) == 0) found.push_back(&control);
  return found;
}

const Control* Shown::Focused() const {
  for (const Control& control : controls)
    if (control.focus) return &control;
  return nullptr;
}

const Control* Shown::Texted(const QString& wanted) const {
  for (const Control& control : controls)
    if (control.visible && control.text == wanted) return &control;
  return nullptr;
}

Listing ReadListing(const QByteArray& printed) {
  Listing listing;
  for (const QByteArray& line : printed.split('\n')) {
    // Dropping every carriage return only strips line endings, since those inside a text arrive
    // escaped. Splitting gives at least one field even for an empty line, so fields[0] exists.
    const QStringList fields = QString::fromUtf8(line).remove('\r').split('\t');
    // The field count includes the leading word: 12 for a window, 11 for a control. Other lines
    // are skipped, as is a control before any window.
    if (fields[0] == QStringLiteral("window") && fields.size() == 12) {
      listing.push_back({.handle = fields[1], .pid = fields[2].toLongLong(), .owner = fields[3], .kind = fields[4],
                         .title = Unescaped(fields[5]), .outer = Rectangle(fields[6]), .client = Rectangle(fields[7]),
                         .visible = Flag(fields[8]), .enabled = Flag(fields[9]), .focus = Flag(fields[10]),
                         .foreground = Flag(fields[11]), .controls = {}});
    } else if (fields[0] == QStringLiteral("control") && fields.size() == 11 && !listing.empty()) {
      listing.back().controls.push_back({.handle = fields[1], .id = fields[3].toInt(), .kind = fields[4],
                                         .text = Unescaped(fields[5]), .outer = Rectangle(fields[6]),
                                         .visible = Flag(fields[8]), .enabled = Flag(fields[9]),
                                         .focus = Flag(fields[10])});
    }
  }
  return listing;
}

const Shown* Titled(const Listing& listing, const QString& title) {
  for (const Shown& window : listing)
    if (window.visible && window.title == title) return &window;
  return nullptr;
}

ProgramOnWine::ProgramOnWine(const WineSession& session)
    : session_(session), process_(QStringLiteral("wine"), {QStringLiteral(SZAMITOGEP_WINDOWS_PROGRAM)},
                                  session.Environment()) {}

ToolResult ProgramOnWine::Controls(const QStringList& arguments, std::chrono::milliseconds limit) const {
  return session_.Run(QStringLiteral("wine"), QStringList{QStringLiteral(SZAMITOGEP_WINCONTROLS)} + arguments, limit);
}

std::optional<Listing> ProgramOnWine::WaitFor(const QString& title, const QStringList& more,
                                              std::chrono::milliseconds limit) {
  const QStringList arguments = QStringList{QStringLiteral("wait"), QStringLiteral("--title"), title,
                                            QStringLiteral("--foreground"), QStringLiteral("--timeout"),
                                            QString::number(limit.count())} +
                                more;
  QProcess wait;
  wait.setProcessEnvironment(session_.Environment());
  wait.start(QStringLiteral("wine"), QStringList{QStringLiteral(SZAMITOGEP_WINCONTROLS)} + arguments);
  // The tool gets `limit` for its own wait and 30 seconds more to start and finish, so normally it
  // reports the timeout itself: a limit of 30s allows 60s here.
  const bool ended = wait.waitForFinished(static_cast<int>((limit + 30s).count()));
  if (!ended || wait.exitStatus() != QProcess::NormalExit || wait.exitCode() != 0) {
    missed_ = QString::fromUtf8(wait.readAllStandardError());
    if (!ended) {
      // The process is ended and reaped before its QProcess object goes out of scope.
      wait.kill();
      wait.waitForFinished();
    }
    return std::nullopt;
  }
  Listing listing = ReadListing(wait.readAllStandardOutput());
  if (const Shown* window = Titled(listing, title)) pid_ = window->pid;
  return listing;
}

bool ProgramOnWine::WaitUntilGone(const QString& title) {
  return Controls({QStringLiteral("wait"), QStringLiteral("--title"), title, QStringLiteral("--gone")}, 60s)
      .Succeeded();
}

Listing ProgramOnWine::List() const {
  // Without a window found by WaitFor there is no process to ask about.
  if (pid_ == 0) return {};
  return ReadListing(Controls({QStringLiteral("list"), QStringLiteral("--pid"), QString::number(pid_)}, 30s).output);
}

Listing EveryWindow(const WineSession& session) {
  return ReadListing(
      session.Run(QStringLiteral("wine"), {QStringLiteral(SZAMITOGEP_WINCONTROLS), QStringLiteral("list")}).output);
}
