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

namespace tuning {
namespace {

// The measures, by name. What each gains, measured with bench/run.sh
// against the program with only that measure off, stands beside its use.
bool On(std::string_view measure) {
  static const std::string untuned = [] {
    const char* value = std::getenv("SZAMITOGEP_UNTUNED");
    return "," + std::string(value ? value : "") + ",";
  }();
  return untuned != ",all," && untuned.find("," + std::string(measure) + ",") == std::string::npos;
}

void Trim() {
  if (On("trim")) malloc_trim(0);
}

}  // namespace

StartUp::StartUp() {
  // The program's few threads share one heap: a heap of its own would keep
  // the fontconfig thread's freed memory apart from the rest for the run.
  if (On("arena")) mallopt(M_ARENA_MAX, 1);
  // The main window's first font then finds the configuration read; without
  // the thread, Qt reads it then.
  if (!On("fontconfig")) return;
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

void LoadFont(const QWidget& control) {
  if (On("font-warm-up")) control.fontMetrics().height();
}

void AheadOfShow(const std::function<void()>& make) {
  if (On("native-ahead")) make();
}

void AheadOfPaint(QObject& context, std::function<void()> work) {
  if (!On("decode-ahead")) return;
  QTimer::singleShot(0, &context, [work = std::move(work)] {
    work();
    Trim();
  });
}

// The style's cached pixmaps go (the next window draws its own), and the
// heap returns its free pages, which glibc would otherwise keep.
void WindowConcealed() {
  if (On("pixmap-cache")) QPixmapCache::clear();
  Trim();
}

void WindowDestroyed() { Trim(); }

}  // namespace tuning
