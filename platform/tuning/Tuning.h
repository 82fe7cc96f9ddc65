#pragma once

#include <functional>
#include <optional>
#include <thread>

class QObject;
class QWidget;

// Every measure the program takes for a quicker start or a smaller heap,
// in one place. Each is named; SZAMITOGEP_UNTUNED=name,name (or "all")
// switches measures off, so that bench/run.sh can measure what each gains.
namespace tuning {

// From before the display is opened until it is: fontconfig reads its
// configuration on a thread of its own while Qt opens the display.
class StartUp {
 public:
  StartUp();
  ~StartUp();
  StartUp(const StartUp&) = delete;
  StartUp& operator=(const StartUp&) = delete;

 private:
  std::optional<std::thread> fontconfig_;
};

// The shown main window painted once into a one-pixel image while the
// window manager frames it.
void PaintAhead(QWidget& window);

// A control's font loaded with its window, not at its first paint.
void LoadFont(const QWidget& control);

// A hidden window's native window made now, at its final place and size,
// rather than when it is shown.
void AheadOfShow(const std::function<void()>& make);

// `work` done once the events queued now have run, ahead of the first
// paint, and the heap trimmed after it; without the measure, nothing is
// done ahead and the paint does the work.
void AheadOfPaint(QObject& context, std::function<void()> work);

// A window has been concealed or destroyed: what it leaves goes back.
void WindowConcealed();
void WindowDestroyed();

}  // namespace tuning
