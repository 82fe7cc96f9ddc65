// Runs the whole quiz on the real windows, in-process on Qt's offscreen
// platform, and times every step from the press of a button until what it
// shows has been painted. Usage: transitions [RUNS]
// Prints rows and samples for the table program.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Application.h"
#include "QtSide.h"
#include "support/DecodeProbe.h"
#include "support/QuizFacts.h"
#include "Program.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Timeout = std::chrono::seconds(5);

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "transitions: %s\n", what.toUtf8().constData());
  std::exit(1);
}

// Remembers the widgets that were painted onto the screen, and their
// windows: a paint while the window is exposed.
class PaintProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::Paint && widget->window()->windowHandle() &&
        widget->window()->windowHandle()->isExposed()) {
      painted_.insert(widget);
      painted_.insert(widget->window());
    }
    return false;
  }
  void Forget() { painted_.clear(); }
  bool Painted(const QWidget* widget) const { return painted_.contains(widget); }

 private:
  std::set<const QWidget*> painted_;
};

PaintProbe* probe = nullptr;

std::set<QString> declared;

void Report(const QString& label, const char* unit, const char* reference, const char* goal, double value) {
  const QByteArray name = label.toUtf8();
  if (declared.insert(label).second) std::printf("row\t%s\t%s\t%s\t%s\n", name.constData(), unit, reference, goal);
  std::printf("sample\t%s\t%.3f\n", name.constData(), value);
}

void ReportStep(const QString& label, Clock::time_point start) {
  Report(label, "ms", "16", "max<=16", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

template <class Control>
Control* Child(QWidget* form, const char* name = nullptr) {
  auto* control = form->findChild<Control*>(name ? QString(name) : QString());
  if (!control) Fail(form->windowTitle() + " has no " + (name ? name : "entry field"));
  return control;
}

QWidget* VisibleWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (!widget->inherits("QDialog") && widget->isVisible()) return widget;
  Fail("no window is visible");
}

// Lets events through until the widget has been painted: the queue has
// then been worked off with its paint included.
void WaitPainted(const QWidget* widget) {
  const auto deadline = Clock::now() + Timeout;
  while (!probe->Painted(widget)) {
    if (Clock::now() > deadline) Fail(widget->objectName() + " was not painted");
    QCoreApplication::processEvents();
  }
}

// What a window shows once it is up: its picture, or the window itself.
const QWidget* Content(QWidget* form) {
  const auto* image = form->findChild<QWidget*>("Image1");
  return image ? image : form;
}

// "Kész": until the verdict box is painted; then, from the box's closing,
// until "Tovább" is painted.
void Check(QWidget* form) {
  const QString title = form->windowTitle();
  auto* next = Child<QPushButton>(form, "Button2");
  Clock::time_point closing;
  QTimer poll;
  poll.setInterval(0);
  probe->Forget();
  const auto start = Clock::now();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !probe->Painted(box)) {
      if (Clock::now() > start + Timeout) Fail(title + ": no verdict box was painted");
      return;
    }
    poll.stop();
    ReportStep(title + ": Kész → box painted", start);
    probe->Forget();
    closing = Clock::now();
    box->buttons().front()->click();
  });
  poll.start();
  Child<QPushButton>(form, "Button1")->click();
  if (poll.isActive()) Fail(title + ": no verdict box came up");
  WaitPainted(next);
  ReportStep(title + ": box closed → Tovább shown", closing);
}

// "Tovább": until the next window is painted with its picture.
QWidget* Advance(QWidget* form) {
  probe->Forget();
  const auto start = Clock::now();
  Child<QPushButton>(form, "Button2")->click();
  QWidget* shown = VisibleWindow();
  WaitPainted(Content(shown));
  ReportStep(form->windowTitle() + ": Tovább → " + shown->windowTitle() + " painted", start);
  return shown;
}

void RunQuiz(int decodedBefore) {
  QWidget* form = &QtSide::Of(*Application->MainForm());
  WaitPainted(form);
  QCoreApplication::processEvents();  // what start-up left for the first idle moment
  Report("pictures decoded before the start window is painted", "pictures", "-", "all==0",
         DecodingsStarted() - decodedBefore);
  probe->Forget();
  const auto start = Clock::now();
  Child<QPushButton>(form, "Button1")->click();
  form = VisibleWindow();
  WaitPainted(Content(form));
  ReportStep("Kezd → " + form->windowTitle() + " painted", start);
  for (const char* answer : facts::CorrectAnswers) {
    Child<QLineEdit>(form)->setText(QString::fromUtf8(answer));
    Check(form);
    form = Advance(form);
  }
  Child<QPushButton>(form, "Button1")->click();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize();
  PaintProbe paints;
  probe = &paints;
  qApp->installEventFilter(&paints);
  for (int run = 0; run < runs; ++run) {
    const int decodedBefore = DecodingsStarted();
    probe->Forget();
    CreateWindows();
    QTimer::singleShot(0, [decodedBefore] { RunQuiz(decodedBefore); });
    Application->Run();
    Report("pictures decoded in one run of the quiz", "pictures", "-", "all==11",
           DecodingsStarted() - decodedBefore);
  }
  return 0;
}
