#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "Forms.h"

namespace {

// A message box that stands centred on the screen, frame included.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // Sent after the box has sized itself to its text and before it is
  // mapped; a frame that is not known yet is taken to be the nominal one.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QMargins reported = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QMargins frame = reported.isNull() ? TForm::NominalFrame : reported;
    QRect outer = geometry().marginsAdded(frame);
    outer.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    // The client area is placed: before the first mapping X knows no frame,
    // and a frame position would be taken for the client's.
    setGeometry(outer.marginsRemoved(frame));
  }
};

void ShowBox(std::string_view text, QMessageBox::Icon icon) {
  CentredBox box(icon, QCoreApplication::applicationName(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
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
