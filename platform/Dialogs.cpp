#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

void ShowBox(std::string_view text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QCoreApplication::applicationName(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
  ok->setText(QStringLiteral("OK"));
  ok->setIcon(QIcon());
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);

  box.adjustSize();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QRect frame = box.frameGeometry();
  frame.moveCenter(screen.center());
  box.move(frame.topLeft());
  box.exec();
}

}  // namespace

void ShowMessage(std::string_view text) { ShowBox(text, QMessageBox::NoIcon); }

void ShowErrorBox(std::string_view text) { ShowBox(text, QMessageBox::Critical); }
