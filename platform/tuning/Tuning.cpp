#include "Tuning.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <system_error>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include "Measures.h"

// What each measure gains, from `bash bench/run.sh --tuning` on Xvfb with
// openbox (medians; the program with that one measure off against the
// program as it is, taking turns; start-up and steps 12 runs, memory 8, the
// peak of one offscreen run of the quiz), measured on the program of commit
// b021feced45f (fontconfig, paint-ahead, native-ahead, decode-ahead) and of
// 5271a6b0cdf3 (the others; memory from --tuning, the rest as each says). The
// bench's noise is about 3 % for a step, 5 % for the start-up and 150 KiB
// for memory; in the run on 5271a6b0cdf3, beside another bench, the starts and
// steps moved by up to 10 % whatever the measure, so that only its memory
// figures stand here.
//
// Taken out, as it gained nothing above that noise: each control's font
// loaded as soon as it was set (start-up 2 % slower with it, 80 runs).
namespace tuning {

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

// no-shaping: Latin text needs no OpenType shaping (the texts draw no
// ligatures either way), and Qt then lays it out from the fonts' character
// maps instead of through HarfBuzz, which copies each face's layout tables
// onto the heap: peak memory 734 KiB lower (HarfBuzz's own pages most of it).
void NoShaping() {
  if (!On("no-shaping")) return;
  QFont font = QGuiApplication::font();
  font.setStyleStrategy(QFont::PreferNoShaping);
  QGuiApplication::setFont(font);
}

// opentype-faces: URW Bookman comes as Type 1 and as OpenType (CFF) faces,
// and Qt takes the Type 1 ones unless the others are named by the foundry
// that fontconfig gives them, UKWN ("unknown"); only where they are
// installed, as a family Qt does not know costs a fontconfig search at every
// size. FreeType holds a Type 1 face whole in memory, some 200 KiB, an
// OpenType one some 50: peak memory 116 KiB lower (the face data 300 KiB
// less, and more of the OpenType files' pages touched).
QStringList Faces(const QStringList& standIns) {
  if (!On("opentype-faces")) return standIns;
  static const QStringList installed = QFontDatabase::families();
  QStringList faces;
  for (const QString& family : standIns) {
    const QString openType = family + QStringLiteral(" [UKWN]");
    if (installed.contains(openType)) faces << openType;
    faces << family;
  }
  return faces;
}

// trim: glibc would otherwise keep the freed pages of each window to the
// end: peak memory 1.9 MiB (6 %) lower on b021feced45f, 624 KiB on
// 5271a6b0cdf3.
//
// Taken out on 5271a6b0cdf3: the style's cached pixmaps cleared with each
// window torn down (peak memory 142 KiB lower on b021feced45f, 62 KiB now,
// within the noise).
void WindowsGone() {
  if (On("trim")) malloc_trim(0);
}

}  // namespace tuning
