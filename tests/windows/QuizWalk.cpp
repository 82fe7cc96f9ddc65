/*
 * Walks the quiz as a pupil would, checking the windows at every step against the design. To opens
 * each window through Arrive, which waits for it to be in front and focused, and then hands
 * question windows to Question, which types the answer, has it judged, closes the verdict box and
 * moves on. Each step waits for a fresh listing before the next input, since the program reacts in
 * its own time. A failure that blocks the way ends the walk, while a wrong detail is only
 * recorded. The expected score is counted here from the answers, not read from the program.
 */
#include "QuizWalk.h"

#include <algorithm>
#include <utility>

namespace {

const QString Next = QStringLiteral("Tovább");
const QString ScoreLine = QStringLiteral("Pontszámod:");
const QString Ok = QStringLiteral("OK");
const QString BoxTitle = QString::fromUtf8(facts::BoxTitle);

// Halves are rounded down: a 75 by 25 button at 520,368 has its centre at 557,380.
QPoint Centre(const QRect& rect) { return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2); }

const Control* Find(const Shown& window, const std::function<bool(const Control&)>& fits) {
  const auto found = std::ranges::find_if(window.controls, fits);
  return found == window.controls.end() ? nullptr : &*found;
}

// Each listing builds new Control objects, so identity is judged by window handle and not by
// address. Null is the same as nothing, not even another null.
bool Same(const Control* control, const Control* other) {
  return control && other && control->handle == other->handle;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

std::string Text(const QRect& rect) {
  return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

QString Caption(const facts::Window& designed) { return QString::fromUtf8(designed.caption); }

QRect DesignedFrame(const WineSession& session, const facts::Window& designed) {
  const QRect area = session.WorkArea();
  const qreal scale = session.Scale();
  const QSize size = facts::FrameSize * scale;
  const QPoint place = area.topLeft() + designed.place * scale;
  // QRect's right() and bottom() lie one pixel inside the edge, hence the + 1. In an 800x600 area
  // at 0,0 and scale 1, a place of 192,114 becomes 104,114, since 800 - 696 = 104. Where the frame
  // is larger than the area, the inner max keeps the upper bound from falling below the lower one,
  // which std::clamp requires, and the frame starts at the area's corner.
  return {std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
          std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())), size.width(),
          size.height()};
}

const Control* CheckButton(const Shown& window) {
  return Find(window, [](const Control& c) {
    return c.kind.compare(QStringLiteral("Button"), Qt::CaseInsensitive) == 0 && c.text != Next;
  });
}

const Control* Entry(const Shown& window) {
  return Find(window, [](const Control& c) { return c.kind.compare(QStringLiteral("Edit"), Qt::CaseInsensitive) == 0; });
}

// Found by exclusion, because the score's own text changes from window to window.
const Control* ScoreLabel(const Shown& window) {
  return Find(window, [](const Control& c) {
    return c.kind.compare(QStringLiteral("Static"), Qt::CaseInsensitive) == 0 && c.text != ScoreLine;
  });
}

// Hidden buttons are found too, so callers can check that "Tovább" is not yet visible.
const Control* NextButton(const Shown& window) {
  return Find(window, [](const Control& c) { return c.text == Next; });
}

Walk::Walk(const WineSession& session, ProgramOnWine& program, Input input, std::function<Answer(int question)> answer,
           Arrived arrived, Judging judging)
    : session_(session),
      program_(program),
      input_(input),
      answer_(std::move(answer)),
      arrived_(std::move(arrived)),
      judging_(std::move(judging)) {}

std::optional<Shown> Walk::Arrive(size_t number) {
  const facts::Window& designed = facts::AllWindows[number];
  const QString title = Caption(designed);
  // True for 1 to 11; the start window (0) and the result window (12) have no entry to focus.
  const bool question = number > 0 && number < std::size(facts::AllWindows) - 1;
  // Shown and in front before the program has put the focus in it.
  const std::optional<Listing> came = program_.WaitFor(title);
  if (!came) {
    ADD_FAILURE() << designed.caption << " did not come: " << Utf8(program_.Missed());
    return std::nullopt;
  }
  // Being in front does not mean the focus has settled, so this polls on. In a question window it
  // must be the entry, because typing by keys starts without a click.
  const std::optional<Listing> focused = program_.WaitUntil([&](const Listing& listing) {
    const Shown* window = Titled(listing, title);
    return window && window->Focused() && (question ? Same(window->Focused(), Entry(*window)) : true);
  });
  const Shown* window = focused ? Titled(*focused, title) : nullptr;
  if (!window) {
    ADD_FAILURE() << designed.caption << ": no control takes the focus"
                  << (question ? " (the entry should)" : "");
    return std::nullopt;
  }
  const auto others = std::ranges::count_if(*focused, [&](const Shown& shown) { return shown.visible; });
  EXPECT_EQ(others, 1) << designed.caption << " is not the program's only visible window";
  EXPECT_EQ(window->outer, DesignedFrame(session_, designed))
      << designed.caption << ": outer frame " << Text(window->outer) << ", designed "
      << Text(DesignedFrame(session_, designed));
  if (!question) {
    EXPECT_EQ(window->Focused()->kind.toLower(), QStringLiteral("button")) << designed.caption;
  }
  if (arrived_) arrived_(number, *window);
  // Returns a copy, since `window` points into a listing that ends with this call.
  return *window;
}

// By mouse, the click alone both reaches and presses the control and `key` is unused. By keys, the
// control must first get the focus, or the key would go elsewhere.
bool Walk::Press(const Shown& window, const Control& control, const QString& key) {
  if (input_ == Input::Mouse) return session_.Click(Centre(control.outer));
  if (!TabTo(window, control)) return false;
  return session_.Key(key);
}

// Tabs until `control` has the focus, through the visible controls at most.
bool Walk::TabTo(const Shown& window, const Control& control) {
  const auto holds = [&](const Listing& listing) {
    const Shown* now = Titled(listing, window.title);
    return now && now->Focused() && now->Focused()->handle == control.handle;
  };
  for (size_t tabs = 0; tabs <= window.controls.size(); ++tabs) {
    // The first check comes before any Tab, so it is given no time to wait; after a Tab the focus
    // may take a while to move.
    if (program_.WaitUntil(holds, tabs == 0 ? 0s : 5s)) return true;
    if (!session_.Key(QStringLiteral("Tab"))) return false;
  }
  ADD_FAILURE() << Utf8(window.title) << ": Tab never reaches \"" << Utf8(control.text) << "\"";
  return false;
}

bool Walk::Question(int question, const Shown& window) {
  const facts::Window& designed = facts::QuestionWindows[question - 1];
  const std::string name = designed.caption;
  const Control* scoreLabel = ScoreLabel(window);
  const Control* check = CheckButton(window);
  if (!scoreLabel || !check || !Entry(window) || !NextButton(window)) {
    ADD_FAILURE() << name << ": no score label, \"Kész\", entry or \"Tovább\"";
    return false;
  }
  // The first window's label says nothing yet.
  EXPECT_EQ(scoreLabel->text, question == 1 ? QString() : QString::number(score_)) << name;
  EXPECT_FALSE(NextButton(window)->visible) << name << ": \"Tovább\" is shown before the answer is judged";

  const Answer given = answer_(question);
  // By keys no click is needed: Arrive has already seen the focus in the entry.
  if (input_ == Input::Mouse && !session_.Click(Centre(Entry(window)->outer))) return false;
  if (!session_.Type(given.text)) return false;
  // Waits for the whole text to show in the entry, so that "Kész" cannot judge a half-typed
  // answer.
  const bool typed = program_
                         .WaitUntil([&](const Listing& listing) {
                           const Shown* now = Titled(listing, window.title);
                           return now && Entry(*now)->text == given.text;
                         })
                         .has_value();
  if (!typed) {
    const Listing now = program_.List();
    const Shown* shown = Titled(now, window.title);
    ADD_FAILURE() << name << ": typed \"" << Utf8(given.text) << "\", the entry says \""
                  << (shown ? Utf8(Entry(*shown)->text) : "?") << "\"";
    return false;
  }
  // Enter in the entry presses nothing: Tab still reaches "Kész" in the
  // window, with no box before it.
  if (input_ == Input::Keys && !session_.Key(QStringLiteral("Return"))) return false;
  if (!Press(window, *check, QStringLiteral("Return"))) {
    if (Titled(program_.List(), BoxTitle)) ADD_FAILURE() << name << ": Enter in the entry brought up a verdict box";
    return false;
  }

  const QString verdict = QString::fromUtf8(given.accepted ? facts::Accepted : facts::Rejected);
  // Waiting for the focus on "OK" matters for the keys, as the Return that closes the box goes to
  // whatever has the focus.
  const std::optional<Listing> boxed = program_.WaitFor(BoxTitle, {QStringLiteral("--focus"), Ok});
  if (!boxed) {
    ADD_FAILURE() << name << ": no verdict box with the focus on \"OK\": " << Utf8(program_.Missed());
    return false;
  }
  const Shown* box = Titled(*boxed, BoxTitle);
  const Shown* under = Titled(*boxed, window.title);
  EXPECT_TRUE(box->Texted(verdict)) << name << ": the box does not say \"" << Utf8(verdict) << "\"";
  const auto buttons = box->Visible(QStringLiteral("Button"));
  EXPECT_TRUE(buttons.size() == 1 && buttons.front()->text == Ok) << name << ": the box has other buttons than OK";
  // Both handles are texts written by the same tool in the same form, so comparing them as strings
  // is enough.
  EXPECT_EQ(box->owner, window.handle) << name << ": the box is not owned by its window";
  EXPECT_TRUE(under && !under->enabled) << name << ": the window is not disabled under its box";
  const QRect area = session_.WorkArea();
  const QPoint off = Centre(box->outer) - Centre(area);
  // Allows an offset of one design pixel in each direction: 1 at scale 1, 2 at scale 2. Centres
  // are whole pixels, so rounding alone can shift them.
  EXPECT_LE(std::max(std::abs(off.x()), std::abs(off.y())), session_.Scale())
      << name << ": the box " << Text(box->outer) << " is not centred on " << Text(area);
  // Called while the box is still open, so the callback can look at it on the screen.
  if (judging_) judging_(question, *box);
  if (input_ == Input::Mouse ? !session_.Click(Centre(buttons.front()->outer)) : !session_.Key(QStringLiteral("Return")))
    return false;
  if (!program_.WaitUntilGone(BoxTitle)) {
    ADD_FAILURE() << name << ": the box does not close";
    return false;
  }

  // Counted before the wait, which compares the label with the new value: from 3, an accepted
  // answer waits for "4" and a rejected one for "3".
  if (given.accepted) ++score_;
  const std::optional<Listing> judged = program_.WaitUntil([&](const Listing& listing) {
    const Shown* now = Titled(listing, window.title);
    return now && now->enabled && now->foreground && ScoreLabel(*now)->text == QString::number(score_) &&
           NextButton(*now)->visible && !CheckButton(*now)->visible;
  });
  if (!judged) {
    const Listing now = program_.List();
    const Shown* shown = Titled(now, window.title);
    ADD_FAILURE() << name << ": once the box closed, expected the window enabled in front, the score "
                  << score_ << ", \"Kész\" hidden and \"Tovább\" shown; the score says \""
                  << (shown ? Utf8(ScoreLabel(*shown)->text) : "?") << "\"";
    return false;
  }
  const Shown& after = *Titled(*judged, window.title);
  // The button that had the focus is hidden: the window keeps it itself,
  // and Tab goes on from the start of the tab order.
  EXPECT_TRUE(after.focus && !after.Focused()) << name << ": the focus is not on the window once the box closed";
  if (input_ == Input::Keys) {
    if (!session_.Key(QStringLiteral("Tab"))) return false;
    // The third question has nextFirst set, so Tab lands on "Tovább"; in the first it lands on the
    // entry.
    const Control* first = designed.nextFirst ? NextButton(after) : Entry(after);
    const bool reached = program_
                             .WaitUntil([&](const Listing& listing) {
                               const Shown* now = Titled(listing, window.title);
                               return now && Same(now->Focused(), first);
                             })
                             .has_value();
    EXPECT_TRUE(reached) << name << ": Tab does not go to \"" << Utf8(first->text) << "\" first";
  }
  // Space on "Tovább" in every other window, Enter in the rest.
  return Press(after, *NextButton(after), question % 2 ? QStringLiteral("space") : QStringLiteral("Return"));
}

// Answers every question before `number` but not `number` itself: 1 returns the first question
// untouched, 12 answers all eleven. `number` indexes AllWindows, so it must not exceed 12. The
// walk expects the start window to be showing, and score_ is not reset here, so one Walk belongs
// to one run of the program.
std::optional<Shown> Walk::To(size_t number) {
  std::optional<Shown> window = Arrive(0);
  if (!window || number == 0) return window;
  // Points into `window`, so it must be pressed before the loop assigns the next one.
  const Control* start = window->Focused();
  if (!Press(*window, *start, QStringLiteral("Return"))) return std::nullopt;
  for (size_t at = 1; at <= number; ++at) {
    window = Arrive(at);
    if (!window || at == number) return window;
    if (!Question(static_cast<int>(at), *window)) return std::nullopt;
  }
  return window;
}
