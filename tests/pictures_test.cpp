// The question pictures: their files, the picture class on the decoder's
// rows, and how the picture boxes draw them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QList>
#include <cstdint>
#include <cstring>

#include "Application.h"
#include "JPEGDecoder.h"
#include "JPEGImage.h"
#include "Measures.h"
#include "support/DecodeProbe.h"
#include "support/Driver.h"
#include "support/PictureFiles.h"
#include "PublishedPictureProbe.h"
#include "support/PictureProbe.h"
#include "support/QuizFacts.h"
#include "Unit1.h"
#include "Unit13.h"

namespace {

using namespace driver;

QByteArray Embedded(int question) {
  QFile file(QString(":/pictures/q%1.jpg").arg(question, 2, 10, QChar('0')));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("picture not embedded");
  return file.readAll();
}

// Their markers, sizes and codings are pictures/check.pl's test.
TEST(PictureFiles, AreCarriedByTheProgramAsTheyAre) {
  for (int q = 1; q <= 11; ++q) {
    QFile file(QString::fromStdString(PictureFile(q)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << PictureFile(q);
    EXPECT_EQ(Embedded(q), file.readAll()) << "the program carries pictures/q" << q;
  }
}

// The bitmap is on the decoder's rows themselves, as the decoder laid them
// out (cached-rows), with their palette, and in the window system's pixel
// format where no palette is needed (screen-pixels).
TEST(Picture, TheBitmapHoldsTheDecodersRowsAsTheyAre) {
  for (const bool palette : {false, true}) {
    TJPEGImage::SetPaletteDisplay(palette);
    for (int q : {1, 10}) {
      const QByteArray bytes = Embedded(q);
      const jpeg::Bytes jpegBytes(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size()));
      const jpeg::Rows rows = jpeg::Decode(jpegBytes, palette ? jpeg::Colours::Palette : jpeg::Colours::Full);
      TJPEGImage picture(bytes);
      const QImage& bitmap = picture.Bitmap();
      const QImage::Format fullColour = tuning::On("screen-pixels") ? QImage::Format_RGB32 : QImage::Format_RGB888;
      EXPECT_EQ(bitmap.format(), palette ? QImage::Format_Indexed8 : fullColour) << q;
      ASSERT_EQ(bitmap.size(), QSize(rows.width, rows.height)) << q;
      EXPECT_EQ(QSize(picture.Width(), picture.Height()), bitmap.size()) << q;
      EXPECT_EQ(static_cast<std::size_t>(bitmap.bytesPerLine()), rows.stride) << q;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bitmap.constBits()) % 16,
                reinterpret_cast<std::uintptr_t>(rows.pixels) % 16)
          << q;
      const auto pixelBytes = static_cast<std::size_t>(bitmap.width() * bitmap.depth() / 8);
      for (int y = 0; y < rows.height; ++y)
        ASSERT_EQ(std::memcmp(bitmap.constScanLine(y), rows.pixels + static_cast<std::size_t>(y) * rows.stride,
                              pixelBytes),
                  0)
            << "question " << q << ", row " << y;
      EXPECT_EQ(bitmap.colorTable(), QList<QRgb>(rows.palette.begin(), rows.palette.end())) << q;
    }
  }
  TJPEGImage::SetPaletteDisplay(false);
}

// The later scans of question 10 made unreadable: the header reads, the
// decoding fails.
QByteArray CorruptProgressive() {
  QByteArray bytes = Embedded(10);
  const qsizetype firstScan = bytes.indexOf("\xFF\xDA");
  const qsizetype secondScan = bytes.indexOf("\xFF\xDA", firstScan + 2);
  bytes[secondScan + 4] = 9;  // more components in the scan than the frame has
  return bytes;
}

TEST(Picture, ADecodingFaultGivesANullBitmapAndAReasonOnce) {
  TJPEGImage picture(CorruptProgressive());
  std::string error;
  EXPECT_TRUE(picture.Bitmap(&error).isNull());
  // libjpeg's own words, kept through its jump back out of the decoding.
  EXPECT_EQ(error, "The picture cannot be shown: Bogus marker length");
  std::string again;
  EXPECT_TRUE(picture.Bitmap(&again).isNull());
  EXPECT_TRUE(again.empty()) << "reported twice";
}

TEST(Picture, AReleasedBitmapIsDecodedAgainTheSame) {
  TJPEGImage picture(Embedded(1));
  const int before = DecodingsStarted();
  const QImage first = picture.Bitmap();
  picture.Release();
  EXPECT_EQ(DecodingsStarted(), before + 1);
  EXPECT_EQ(picture.Bitmap(), first);
  EXPECT_EQ(DecodingsStarted(), before + 2);
}

TEST(Picture, AReleasedFaultyPictureIsNotTriedAgain) {
  TJPEGImage picture(CorruptProgressive());
  picture.Bitmap();
  picture.Release();
  const int before = DecodingsStarted();
  std::string again;
  EXPECT_TRUE(picture.Bitmap(&again).isNull());
  EXPECT_TRUE(again.empty()) << "reported twice";
  EXPECT_EQ(DecodingsStarted(), before);
}

// What a question window's picture box is to show.
QImage Decoded(int question) {
  TJPEGImage picture(Embedded(question));
  return picture.Bitmap();
}

// A question window's picture box on screen: where it is, the window as it
// shows, the window colour, and the picture it is to show.
struct BoxOnScreen {
  QRect box;
  QImage shot;
  QColor background;
  QImage bitmap;
};

BoxOnScreen LookAtTheBox(int question, const Question& window) {
  return {Widget(window.image)->geometry(), Widget(window.form)->grab().toImage(),
          Widget(window.form)->palette().color(QPalette::Window), Decoded(question)};
}

// The box on screen: the picture where it reaches, the window colour
// elsewhere, nothing outside the box.
TEST(PictureBoxes, DrawThePictureAtNaturalSizeClippedToTheBox) {
  RunProgram([] {
    WalkThroughQuiz(EmptyAnswer, {.arrived = [](int q, const Question& window) {
      const auto [box, shot, background, bitmap] = LookAtTheBox(q, window);
      EXPECT_EQ(box, facts::QuestionWindows[q - 1].picture) << "question " << q;
      // Where a control lies over the box (question 11's entry field on its
      // bottom row), the control shows.
      const auto covered = [&](QPoint p) {
        for (QWidget* child : Widget(window.form)->findChildren<QWidget*>())
          if (child != Widget(window.image) && child->isVisible() && child->geometry().contains(p)) return true;
        return false;
      };
      int mismatches = 0, uncovered = 0;
      for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
          const bool inPicture = x < bitmap.width() && y < bitmap.height();
          if (covered(box.topLeft() + QPoint(x, y))) {
            EXPECT_FALSE(inPicture) << "a control hides the picture in question " << q;
            uncovered += 1;
            continue;
          }
          const QColor want = inPicture ? bitmap.pixelColor(x, y) : background;
          mismatches += shot.pixelColor(box.x() + x, box.y() + y) != want;
          uncovered += !inPicture;
        }
      EXPECT_EQ(mismatches, 0) << "question " << q;
      const CodedSize size = CodedSizeOf(q);
      EXPECT_EQ(uncovered, box.width() * box.height() -
                               std::min(size.width, box.width()) * std::min(size.height, box.height()));
    }});
  });
}

TEST(PictureBoxes, EachPictureIsDecodedOnItsFirstPaintAndNeverAgain) {
  RunProgram([] {
    const int start = DecodingsStarted();
    Widget(Form1)->repaint();
    EXPECT_EQ(DecodingsStarted(), start) << "a picture was decoded before its window was shown";
    WalkThroughQuiz(EmptyAnswer, {.arrived =
                                      [&](int q, const Question& window) {
                                        Widget(window.form)->repaint();
                                        EXPECT_EQ(DecodingsStarted(), start + q) << "question " << q;
                                      },
                                  .judged = [&](int q, const Question& window, const QString&) {
                                    Widget(window.form)->repaint();
                                    EXPECT_EQ(DecodingsStarted(), start + q)
                                        << "decoded again after the verdict box, question " << q;
                                  }});
  });
}

// A window that the program hides and shows again decodes its picture once
// more; a minimised window keeps it.
TEST(PictureBoxes, AreDecodedOnceEachTimeTheProgramShowsThem) {
  TPictureProbe* probe = nullptr;
  Application->CreateForm(probe, "PictureProbe.layout");
  const int before = DecodingsStarted();
  const int status = RunLoop([&] {
    QWidget* window = Widget(probe);
    window->repaint();
    EXPECT_EQ(DecodingsStarted(), before + 1) << "first showing";
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    QApplication::processEvents();
    window->repaint();
    EXPECT_EQ(DecodingsStarted(), before + 1) << "after minimising";
    probe->SetVisible(false);
    QApplication::processEvents();
    probe->SetVisible(true);
    QApplication::processEvents();
    window->repaint();
    window->repaint();
    EXPECT_EQ(DecodingsStarted(), before + 2) << "shown again";
    window->close();
  });
  EXPECT_EQ(status, 0);
}

TEST(PictureBoxes, APictureThatCannotBeDecodedShowsTheErrorBoxAndTheProgramGoesOn) {
  TPictureProbe* probe = nullptr;
  Application->CreateForm(probe, "PictureProbe.layout");
  probe->Image1->SetPicture(std::make_unique<TJPEGImage>(CorruptProgressive()));
  std::vector<Box> boxes;
  // The box comes from the window's first paint, which is before the script.
  AnswerNextBox(Dismiss::Enter, &boxes);
  const int status = RunLoop([&] {
    Widget(probe)->repaint();
    QApplication::processEvents();
    for (int i = 0; i < 100 && boxes.empty(); ++i) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    Widget(probe)->repaint();
    EXPECT_TRUE(Widget(probe)->isVisible());
    Widget(probe)->close();
  });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1u) << "one error box, once";
  EXPECT_TRUE(boxes[0].hasIcon);
  EXPECT_TRUE(boxes[0].text.startsWith("The picture cannot be shown")) << boxes[0].text.toStdString();
}

}  // namespace

