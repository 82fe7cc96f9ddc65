#include "Tuning.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

// What each measure gains, from `bash bench/run.sh --tuning` on Xvfb with
// openbox (medians; the program with that one measure off against the
// program as it is, taking turns; start-up and steps 12 runs, memory 8, the
// peak of one offscreen run of the quiz), measured on the program of commit
// b021feced45f, which wrote these figures. The bench's noise is about 3 %
// for a step, 5 % for the start-up and 150 KiB for memory.
//
// Taken out, as it gained nothing above that noise: each control's font
// loaded as soon as it was set (start-up 2 % slower with it, 80 runs).
namespace tuning {
namespace {

bool On(std::string_view measure) {
  static const std::string untuned = [] {
    const char* value = std::getenv("SZAMITOGEP_UNTUNED");
    return "," + std::string(value ? value : "") + ",";
  }();
  return untuned != ",all," && untuned.find("," + std::string(measure) + ",") == std::string::npos;
}

}  // namespace

// fontconfig and paint-ahead: each alone is at the edge of the noise (the
// start-up 1 to 6 % quicker with it, in four runs of 12 to 80 starts), but
// without the two the program starts 6 to 11 % later than a minimal Qt
// program (30 and 40 starts), with them within 1 to 6 %. fontconfig's
// thread shares the one heap: a heap of its own would keep the thread's
// freed memory apart from the rest for the whole run.
StartUp::StartUp() {
  if (!On("fontconfig")) return;
  mallopt(M_ARENA_MAX, 1);
  try {
    fontconfig_.emplace([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

StartUp::~StartUp() {
  if (fontconfig_) fontconfig_->join();
}

// Its texts' glyphs are rasterised and the style's pixmaps made before the
// window system asks for the first paint.
void PaintAhead(QWidget& window) {
  if (!On("paint-ahead")) return;
  QImage image(1, 1, QImage::Format_RGB32);
  image.setDevicePixelRatio(window.devicePixelRatioF());
  QPainter painter(&image);
  window.render(&painter, QPoint(), QRegion(window.rect()));
}

// native-ahead: "Kezd" to the first question window painted 7 % sooner
// (26.9 against 28.6 ms), "Tovább" to the next 4 % (21.2 against 22.0 ms),
// the last "Tovább" to the result window 6 % (20.4 against 21.7 ms).
void AheadOfShow(const std::function<void()>& make) {
  if (On("native-ahead")) make();
}

// decode-ahead: the decoding is done while the window manager maps the
// window, and libjpeg's buffers go back to the system before the window's
// backing store is made: peak memory 248 KiB lower, without which it is
// more than 4 MiB above a minimal Qt program's. The steps do not move.
void AheadOfPaint(QObject& context, std::function<void()> decode) {
  if (!On("decode-ahead")) return;
  QTimer::singleShot(0, &context, [decode = std::move(decode)] {
    decode();
    malloc_trim(0);
  });
}

// pixmap-cache: the style's cached pixmaps go, as the next window draws
// its own: peak memory 142 KiB lower, also needed to stay within 4 MiB of
// a minimal Qt program. trim: glibc would otherwise keep the freed pages of
// each window to the end: peak memory 1.9 MiB (6 %) lower.
void WindowConcealed() {
  if (On("pixmap-cache")) QPixmapCache::clear();
  if (On("trim")) malloc_trim(0);
}

void WindowDestroyed() {
  if (On("trim")) malloc_trim(0);
}

}  // namespace tuning
