#pragma once

// Asks the application object for the thirteen windows, Form1 to Form13,
// each laid out and hidden. Form1, the main window, is made at once; the
// others once it has been painted, and in any case before a handler runs.
void CreateWindows();
