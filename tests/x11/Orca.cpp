#include "Orca.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "ProgramOnX.h"

namespace {

void Write(const QString& path, const QString& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

// The recording module: speech-dispatcher's generic module, which runs a
// command for every text, here one that appends it to the file as one line.
// Its audio goes nowhere (ALSA's null device): the module needs one to start.
void WriteSpeechSettings(const QString& folder, const QString& spoken) {
  QDir().mkpath(folder + QStringLiteral("/modules"));
  Write(folder + QStringLiteral("/speechd.conf"),
        QStringLiteral("AddModule \"record\" \"sd_generic\" \"record.conf\"\n"
                       "DefaultModule record\n"
                       "AudioOutputMethod \"alsa\"\n"
                       "AudioALSADevice \"null\"\n"));
  Write(folder + QStringLiteral("/modules/record.conf"),
        QStringLiteral("GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' | tr '\\\\n' ' ' >> %1; echo >> %1\"\n"
                       "AddVoice \"hu\" \"MALE1\" \"hu\"\n"
                       "GenericLanguage \"hu\" \"hu\" \"utf-8\"\n"
                       "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                       "GenericLanguage \"c\" \"c\" \"utf-8\"\n")
            .arg(spoken));
}

// Orca refuses to start while another Orca of the same user runs anywhere
// on the machine (it asks pgrep), so each runs in a process namespace of
// its own, where it sees only itself: another test run's Orca, or the
// user's own, is none of its business. The namespace ends with it.
QStringList OwnProcesses() {
  QStringList options{QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--kill-child"),
                      QStringLiteral("--mount-proc")};
  // Without root, in a user namespace where the user is still itself.
  if (::geteuid() != 0) options = QStringList{QStringLiteral("--user"), QStringLiteral("--map-current-user")} + options;
  return options + QStringList{QStringLiteral("--")};
}

}  // namespace

Orca::Orca() : folder_(Session->Environment().value(QStringLiteral("HOME")) + QStringLiteral("/reader")) {
  spoken_ = folder_ + QStringLiteral("/spoken.txt");
  QDir().mkpath(folder_);
  if (StartSpeech() && StartOrca()) ready_ = true;
}

Orca::~Orca() {
  reader_.reset();
  speech_.reset();
}

bool Orca::Fail(const QString& failure) {
  failure_ = failure;
  return false;
}

bool Orca::StartSpeech() {
  const QString settings = folder_ + QStringLiteral("/speech");
  WriteSpeechSettings(settings, spoken_);
  // In the foreground, with no timeout: it lives as long as the test.
  speech_ = std::make_unique<Background>(
      QStringLiteral("speech-dispatcher"),
      QStringList{QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                  QStringLiteral("--config-dir"), settings, QStringLiteral("--log-dir"), folder_},
      Session->Environment(), folder_ + QStringLiteral("/speech-dispatcher.log"), Background::Output::Logged);
  const QString socket =
      Session->Environment().value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/speech-dispatcher/speechd.sock");
  if (speech_->Started() && WaitUntil([&] { return QFileInfo::exists(socket) || !speech_->Running(); }) &&
      speech_->Running())
    return true;
  return Fail(QStringLiteral("speech-dispatcher did not start (") + speech_->Ending() + QStringLiteral(")"));
}

bool Orca::StartOrca() {
  version_ = QString::fromUtf8(RunTool(QStringLiteral("orca"), {QStringLiteral("--version")}, Session->Environment()).output)
                 .section('\n', 0, 0)
                 .trimmed();
  // A settings folder of its own: Orca starts with its defaults and asks
  // nothing, but for the echo of the keys pressed, which would cut short
  // what a key brings up where Orca echoes the key only after that (Orca 48).
  const QString settings = folder_ + QStringLiteral("/orca");
  QDir().mkpath(settings);
  Write(settings + QStringLiteral("/user-settings.conf"),
        QStringLiteral("{\"general\": {\"enableKeyEcho\": false}, \"profiles\": {\"default\": {\"profile\": "
                       "[\"Default\", \"default\"], \"enableKeyEcho\": false}}, \"pronunciations\": {}, "
                       "\"keybindings\": {}}\n"));
  reader_ = std::make_unique<Background>(
      QStringLiteral("unshare"),
      OwnProcesses() + QStringList{QStringLiteral("orca"), QStringLiteral("--user-prefs"), settings,
                                   QStringLiteral("--debug-file=") + ArtifactsFolder() + QStringLiteral("/orca-debug.txt")},
      Session->Environment(), folder_ + QStringLiteral("/orca.log"), Background::Output::Logged);
  if (reader_->Started() && WaitToHear({QStringLiteral("Screen reader on")}, 60s)) {
    EndStep(QStringLiteral("Orca starts"));
    return true;
  }
  QFile log(folder_ + QStringLiteral("/orca.log"));
  log.open(QIODevice::ReadOnly);
  return Fail(QStringLiteral("Orca did not say it is on (") + reader_->Ending() + QStringLiteral("); it said: ") +
              Heard().join(QStringLiteral(" | ")) + QStringLiteral("; its log: ") +
              QString::fromUtf8(log.readAll().right(300)).simplified());
}

QStringList Orca::Heard() {
  QFile file(spoken_);
  if (file.open(QIODevice::ReadOnly) && file.seek(readUpTo_)) {
    const QByteArray more = file.readAll();
    const qsizetype complete = more.lastIndexOf('\n') + 1;
    readUpTo_ += complete;
    for (const QString& line : QString::fromUtf8(more.left(complete)).split('\n', Qt::SkipEmptyParts))
      heard_ << line.simplified();
  }
  return heard_;
}

bool Orca::WaitToHear(const QStringList& texts, std::chrono::milliseconds limit) {
  return WaitUntil(
      [&] {
        const QStringList heard = Heard();
        qsizetype at = 0, from = 0;
        for (const QString& text : texts) {
          qsizetype found = -1;
          for (; at < heard.size(); ++at, from = 0)
            if ((found = heard[at].indexOf(text, from, Qt::CaseInsensitive)) >= 0) break;
          if (found < 0) return false;
          from = found + text.size();
        }
        return true;
      },
      limit);
}

bool Orca::WaitUntilQuiet() {
  qsizetype heard = -1;
  auto since = std::chrono::steady_clock::now();
  return WaitUntil([&] {
    if (const qsizetype now = Heard().size(); now != heard) {
      heard = now;
      since = std::chrono::steady_clock::now();
    }
    return std::chrono::steady_clock::now() - since > 700ms;
  });
}

void Orca::EndStep(const QString& name) {
  Note(name + QStringLiteral(": ") + Heard().join(QStringLiteral(" | ")));
  heard_.clear();
}
