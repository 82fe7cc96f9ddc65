#include "Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>

#include "Forms.h"
#include "ScreenReader.h"
#include "WindowFrame.h"

namespace {

// The frame of the last box the window manager framed, in screen pixels.
std::optional<QMargins> knownBoxFrame;

// A message box that stands centred on the screen's available area, frame
// included. The last box's frame stands in for its own; the first box's is
// asked for before it is mapped, and where the window manager does not
// answer, the windows' stands in. The box is centred again once if the
// real frame differs.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::WindowActivate) screen_reader::Activated(*this, text());
    return handled;
  }

  // Sent after the box has sized itself to its text and before it is mapped.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    Centre(knownBoxFrame ? *knownBoxFrame
                         : window_frame::Requested(*this).value_or(
                               TForm::KnownFrame().value_or(TForm::NominalFrame)));
    report_ = std::make_unique<window_frame::Report>(*this, [this](QMargins frame) {
      knownBoxFrame = frame;
      if (frame != centredWith_) Centre(frame);
    });
  }

 private:
  void Centre(QMargins frame) {
    centredWith_ = frame;
    const qreal ratio = devicePixelRatioF();
    QRect outer = window_frame::ToScreenPixels(geometry(), ratio).marginsAdded(frame);
    outer.moveCenter(window_frame::ToScreenPixels(screen()->availableGeometry(), ratio).center());
    // The client area is placed: a frame position would be taken for the
    // client's before the window manager has framed the box.
    setGeometry(QRect(window_frame::FromScreenPixels(outer.marginsRemoved(frame), ratio).topLeft(), size()));
  }

  QMargins centredWith_;
  std::unique_ptr<window_frame::Report> report_;
};

// The last box closed, kept hidden until the next one comes: a screen
// reader may still be reading it once it is closed, and a box destroyed by
// then leaves it waiting for answers that do not come (Orca 48 then takes
// the program for hung and presents nothing more for a while).
CentredBox* lastBox = nullptr;

void ShowBox(std::string_view text, QMessageBox::Icon icon) {
  delete std::exchange(lastBox, nullptr);
  auto* made = new CentredBox(icon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok);
  lastBox = made;
  CentredBox& box = *made;
  // Text to read, not to select: the label then draws it itself instead of
  // building a text document, whose code and data a box would otherwise load.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextInteractionFlags(Qt::NoTextInteraction);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  box.setWindowModality(Qt::ApplicationModal);
  auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
  ok->setText(QStringLiteral("OK"));
  ok->setIcon(QIcon());
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  QPointer<QWidget> owner = QApplication::activeWindow();
  box.exec();
  // The window that was active before takes the input again.
  if (owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace

void ShowMessage(std::string_view text) { ShowBox(text, QMessageBox::NoIcon); }

void ShowErrorBox(std::string_view text) { ShowBox(text, QMessageBox::Critical); }
