#pragma once

#include <functional>
#include <optional>
#include <thread>

#include <QStringList>

class QObject;
class QWidget;

// The measures the program takes for a quicker start, quicker steps or a
// smaller heap, each with what it gains; those of the pictures' decoding are
// the decoder's (decoder/JPEGDecoder.cpp). Each can be switched off
// (Measures.h).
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

// A hidden window's native window made now, at its final place and size,
// rather than when it is shown: showing it then only maps it.
void AheadOfShow(const std::function<void()>& make);

// A picture decoded by `decode` once the events queued now have run, ahead
// of its first paint, and the decoder's memory given back; without the
// measure, the paint decodes.
void AheadOfPaint(QObject& context, std::function<void()> decode);

// Text in Latin script is laid out without OpenType shaping, in every font
// of the program.
void NoShaping();

// The families to look for a font in, best first, of those that stand in
// for it.
QStringList Faces(const QStringList& standIns);

// Windows have been torn down or destroyed: the heap gives back the pages
// they left.
void WindowsGone();

}  // namespace tuning
