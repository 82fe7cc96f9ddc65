/*
 * Maps colour names to colours, some fixed and some read from the application's palette, and names
 * the families Qt tries, in the order listed, where a font of the design is not installed.
 */
#include "Graphics.h"

#include <QGuiApplication>
#include <QPalette>

std::optional<QColor> ColorByName(std::string_view name) {
  // Read anew at each call, so a changed palette shows in the next lookup.
  const QPalette palette = QGuiApplication::palette();
  if (name == "clBackground") return QColor(58, 110, 165);
  if (name == "clMenuHighlight") return palette.color(QPalette::Active, QPalette::Highlight);
  if (name == "clWindowText") return palette.color(QPalette::Active, QPalette::WindowText);
  if (name == "clSilver") return QColor(192, 192, 192);
  if (name == "clWhite") return QColor(255, 255, 255);
  if (name == "clBlack") return QColor(0, 0, 0);
  return std::nullopt;
}

void RegisterFontSubstitutes() {
  QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "URW Bookman L"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});
}
