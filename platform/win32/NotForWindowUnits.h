#pragma once

// Included first by each header of the platform's Win32 side: the window
// units reach their windows and controls through the platform's own
// members only.
#ifdef SZAMITOGEP_WINDOW_UNIT
#error "a window unit goes through the platform's own members, not through Win32"
#endif
