#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <optional>
#include <string_view>

// The colour a colour name stands for, or nullopt for an unknown name.
//   clBackground    the desktop colour; X has none to ask for, so the classic
//                   Windows 2000 desktop blue (58, 110, 165) stands in for it
//   clMenuHighlight the system palette's highlight
//   clWindowText    the system palette's window text
std::optional<QColor> ColorByName(std::string_view name);

// The families a font of the design is looked for in, best first: its own
// where it is installed, else the faces that stand in for it ("Bookman Old
// Style" is URW Bookman, "MS Sans Serif" is DejaVu Sans).
QStringList FamiliesFor(const QString& designed);
