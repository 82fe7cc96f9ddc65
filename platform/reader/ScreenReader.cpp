#include "ScreenReader.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// Qt's own connection to the accessibility bus, which it names "a11y": an
// event sent on it comes from the objects Qt exports there.
QDBusConnection AccessibilityBus() { return QDBusConnection(QStringLiteral("a11y")); }

QString PathOf(QObject& object) {
  return QStringLiteral("/org/a11y/atspi/accessible/") +
         QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&object)));
}

// object:state-changed:visible, as Qt sends the other state changes.
void SendVisible(const QDBusConnection& bus, QWidget& widget) {
  QDBusMessage message =
      QDBusMessage::createSignal(PathOf(widget), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
  QDBusArgument application;
  application.beginStructure();
  application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
  application.endStructure();
  message << QStringLiteral("visible") << 1 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
  bus.send(message);
}

}  // namespace

namespace screen_reader {

void Describe(QWidget& window) {
  std::vector<QLabel*> labels;
  for (QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (!label->isHidden() && !label->text().isEmpty()) labels.push_back(label);
  // Labels that share some height stand on one line.
  std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
  QStringList texts;
  for (auto line = labels.begin(); line != labels.end();) {
    int bottom = (*line)->geometry().bottom();
    auto end = std::next(line);
    for (; end != labels.end() && (*end)->y() <= bottom; ++end) bottom = std::max(bottom, (*end)->geometry().bottom());
    std::stable_sort(line, end, [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    for (; line != end; ++line) texts << (*line)->text().trimmed();
  }
  const QString description = texts.join(QLatin1Char(' '));
  if (window.accessibleDescription() != description) window.setAccessibleDescription(description);
}

void Activated([[maybe_unused]] QWidget& window, [[maybe_unused]] const QString& texts) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (!QAccessible::isActive()) return;
  // Once the running handler is done: a window becomes active again as the
  // box over it closes, before the handler that showed the box writes the
  // new score.
  QTimer::singleShot(0, &window, [&window, texts] {
    const QString told = texts.isEmpty() ? window.accessibleDescription() : texts;
    QAccessibleAnnouncementEvent announcement(
        &window, told.isEmpty() ? window.windowTitle() : window.windowTitle() + QStringLiteral(". ") + told);
    QAccessible::updateAccessibility(&announcement);
  });
#endif
}

void Shown(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  const QDBusConnection bus = AccessibilityBus();
  if (!bus.isConnected()) return;
  SendVisible(bus, widget);
  for (QWidget* child : widget.findChildren<QWidget*>())
    if (child->isVisible()) SendVisible(bus, *child);
}

}  // namespace screen_reader
