#pragma once

#include "NotForWindowUnits.h"

#include <windows.h>

#include <string>

#include "Window.h"

// The colour a colour name of the design stands for (design::ColourNames):
//   clBackground    the classic desktop blue (58, 110, 165), as on Linux,
//                   where there is no desktop colour to ask for
//   clMenuHighlight the system's menu highlight
//   clWindowText    the system's window text
COLORREF ColourByName(const std::string& name);

// Makes the faces of "Bookman Old Style" that the program carries
// (numbered RCDATA resources) known to GDI for the process, where the
// system has no Bookman Old Style of its own.
void LoadBundledFonts();

// A font of the design at `dpi` dots per inch (the design's pixels are at
// 96), in the face that stands in for its family where that is missing:
// "Bookman Old Style" is URW Bookman, which the program carries.
HFONT MakeFont(const design::Font& font, unsigned dpi);
