/*
 * Turns the colour and font names of a layout into Qt values. Colours are either fixed or taken
 * from the application's palette at each call; font families go through a lookup whose answers are
 * kept until the program ends.
 */
#include "Graphics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include "Tuning.h"

std::optional<QColor> ColorByName(std::string_view name) {
  const QPalette palette = QGuiApplication::palette();
  if (name == "clBackground") return QColor(58, 110, 165);
  if (name == "clMenuHighlight") return palette.color(QPalette::Active, QPalette::Highlight);
  if (name == "clWindowText") return palette.color(QPalette::Active, QPalette::WindowText);
  if (name == "clSilver") return QColor(192, 192, 192);
  if (name == "clWhite") return QColor(255, 255, 255);
  if (name == "clBlack") return QColor(0, 0, 0);
  // Names match exactly, case included. The form loader calls value() on the result, so a name not
  // listed here would throw there.
  return std::nullopt;
}

namespace {

QStringList LookUpFamiliesFor(const QString& designed) {
  if (QFontDatabase::hasFamily(designed)) return {designed};
  if (designed == QLatin1String("Bookman Old Style")) return tuning::Faces({"URW Bookman", "URW Bookman L"});
  if (designed == QLatin1String("MS Sans Serif")) return tuning::Faces({"DejaVu Sans", "Liberation Sans"});
  return {designed};
}

}  // namespace

// Looked up once a font name: asking whether a family is installed asks
// fontconfig to match it.
QStringList FamiliesFor(const QString& designed) {
  static QHash<QString, QStringList> looked;
  const auto known = looked.constFind(designed);
  return known != looked.constEnd() ? *known : *looked.insert(designed, LookUpFamiliesFor(designed));
}
