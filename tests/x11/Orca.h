// Orca, the screen reader, on the test's X session, speaking through
// speech-dispatcher with an output module that writes every text it is
// given to a file instead of speaking it; Orca has settings of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "XSession.h"

class Orca {
 public:
  // Starts both on the session, once Session is ready; Orca is ready once
  // it has said that it is on.
  Orca();
  ~Orca();
  bool Ready() const { return ready_; }
  const QString& Failure() const { return failure_; }
  QString Version() const { return version_; }

  // Waits until the texts have been spoken since the last step, in this
  // order (each after the one before, in the same utterance or a later
  // one); true once they all have been.
  bool WaitToHear(const QStringList& texts, std::chrono::milliseconds limit = 30s);
  // What was spoken since the last step, utterance by utterance.
  QStringList Heard();
  // Waits until the reader has said nothing new for a moment: Orca handles a
  // key only once it is done with what it was doing, and then cuts short
  // what it has not spoken yet, also what that very key brought up.
  bool WaitUntilQuiet();
  // Ends the step: what was heard so far is kept in the transcript under
  // `name` and not looked at again.
  void EndStep(const QString& name);

 private:
  bool StartSpeech();
  bool StartOrca();
  bool Fail(const QString& failure);

  QString folder_;
  QString spoken_;
  qint64 readUpTo_ = 0;
  QStringList heard_;
  std::unique_ptr<Background> speech_;
  std::unique_ptr<Background> reader_;
  QString version_;
  bool ready_ = false;
  QString failure_;
};
