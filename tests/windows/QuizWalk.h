// A pupil's way through the quiz on Wine, from "Kezd" to the result window,
// by keys or by mouse, with the checks every step shares: each window
// alone, at its designed place and size, with the focus where the design
// puts it; each verdict box with its one button, over its disabled window,
// centred on the screen; the score as each box closes.
#pragma once

#include <functional>

#include "ProgramOnWine.h"

enum class Input { Keys, Mouse };

// What the pupil types in a question window, and whether it is accepted.
struct Answer {
  QString text;
  bool accepted;
};

class Walk {
 public:
  using Arrived = std::function<void(size_t number, const Shown& window)>;
  using Judging = std::function<void(int question, const Shown& box)>;
  // `arrived` sees each window as it comes (its number of
  // facts::AllWindows), `judging` each verdict box.
  Walk(const WineSession& session, ProgramOnWine& program, Input input, std::function<Answer(int question)> answer,
       Arrived arrived = {}, Judging judging = {});

  // Walks to window `number` (12, the result window, for the whole quiz)
  // and returns it as it came, or none where a step failed.
  std::optional<Shown> To(size_t number);
  int Score() const { return score_; }
  Input Way() const { return input_; }

 private:
  std::optional<Shown> Arrive(size_t number);
  bool Press(const Shown& window, const Control& control, const QString& key);
  bool TabTo(const Shown& window, const Control& control);
  bool Question(int question, const Shown& window);

  const WineSession& session_;
  ProgramOnWine& program_;
  const Input input_;
  const std::function<Answer(int question)> answer_;
  const Arrived arrived_;
  const Judging judging_;
  int score_ = 0;
};

// The designed outer frame at the session's scale, counted from the work
// area's top-left corner and moved inside it where it would reach past it.
QRect DesignedFrame(const WineSession& session, const facts::Window& designed);
QString Caption(const facts::Window& designed);
// The question window's button "Kész", entry, score label and "Tovább".
const Control* CheckButton(const Shown& window);
const Control* Entry(const Shown& window);
const Control* ScoreLabel(const Shown& window);
const Control* NextButton(const Shown& window);
std::string Text(const QRect& rect);
