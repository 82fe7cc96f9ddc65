#pragma once

// Creates the thirteen windows, hidden and laid out, in the order Form1 to
// Form13; Form1 becomes the main window.
void CreateWindows();
