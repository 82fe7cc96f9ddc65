#include "Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

#include "BoxTitle.h"
#include "QtPlacement.h"
#include "ScreenReader.h"
#include "WindowFrame.h"

namespace {

// A message box that stands centred on the available area of its window's
// monitor, frame included, with the frame the window frame protocol expects
// for it; centred again once if the real frame differs.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  // Once the handler that showed the box is done, the control that had its
  // window's focus takes it again, if it is still shown.
  void GiveBackFocus() {
    QWidget* owner = parentWidget();
    if (!owner || !ownerFocus_) return;
    QTimer::singleShot(0, owner, [owner, focus = ownerFocus_] {
      if (focus && focus->isVisible() && owner->focusWidget() == owner) focus->setFocus(Qt::OtherFocusReason);
    });
  }

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::WindowActivate) {
      HoldOwnerFocus();
      screen_reader::Activated(*this, text());
    }
    return handled;
  }

  // Sent after the box has sized itself to its text and before it is mapped.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    window_frame::Protocol& frames = window_frame::Protocol::Instance();
    Centre(frames.ExpectedForBox(*this));
    report_ = frames.WatchBox(*this, [this](QMargins frame) {
      if (frame != centredWith_) Centre(frame);
    });
  }

 private:
  void Centre(QMargins frame) {
    centredWith_ = frame;
    const QWidget* judged = parentWidget();
    const placement::Monitor monitor = placement::Of(*(judged ? judged : this)->screen());
    const placement::Rect inside = placement::ToScreenPixels(placement::FromQt(geometry()), monitor.ratio);
    const QSize outer = placement::ToQt(inside).marginsAdded(frame).size();
    // The client area is placed: a frame position would be taken for the
    // client's before the window manager has framed the box.
    const placement::Rect client =
        placement::Client(placement::Centred(placement::FromQt(outer), monitor), placement::FromQt(frame), monitor);
    setGeometry(QRect(placement::ToQt(client).topLeft(), size()));
  }

  // While the box is up, its window's focus is on the window itself, so
  // that the window, active again as the box closes (Qt may handle that
  // before the box returns), gives it to no control that the handler may
  // hide then, such as "Kész": a screen reader would present that control.
  void HoldOwnerFocus() {
    QWidget* owner = parentWidget();
    if (!owner || ownerFocus_ || owner->focusWidget() == owner) return;
    ownerFocus_ = owner->focusWidget();
    owner->setFocus(Qt::OtherFocusReason);
  }

  QMargins centredWith_;
  std::unique_ptr<window_frame::Report> report_;
  QPointer<QWidget> ownerFocus_;
};

// The window a box speaks of: the active one, or where no window has the
// keys (a compositor that gives them to none), the one shown.
QWidget* JudgedWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  return nullptr;
}

// The last box closed, kept hidden until the next one comes: a screen
// reader may still be reading it once it is closed, and a box destroyed by
// then leaves it waiting for answers that do not come (Orca 48 then takes
// the program for hung and presents nothing more for a while). Its window
// may go first, and the box with it.
QPointer<CentredBox> lastBox;

// The box belongs to the window it speaks of: transient for it and modal,
// so that a compositor that places dialogs over their window does so.
void ShowBox(std::string_view text, QMessageBox::Icon icon) {
  delete lastBox.data();
  QPointer<QWidget> owner = JudgedWindow();
  auto* made = new CentredBox(icon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok, owner);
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
  // Wide enough for its title; the box sizes itself again as it is shown.
  box.findChild<QDialogButtonBox*>()->setMinimumWidth(BoxTitleRoom(box.font(), box.windowTitle()));
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  // The window that was active before takes the input again.
  if (owner && owner->isVisible()) owner->activateWindow();
  box.GiveBackFocus();
}

}  // namespace

void ShowMessage(std::string_view text) { ShowBox(text, QMessageBox::NoIcon); }

void ShowErrorBox(std::string_view text) { ShowBox(text, QMessageBox::Critical); }
