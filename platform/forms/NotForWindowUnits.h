#pragma once

// Included first by each header of the platform's Qt side, for the
// platform itself and for its tests and fuzzers: the window units reach
// their windows and controls through the platform's own members only.
#ifdef SZAMITOGEP_WINDOW_UNIT
#error "a window unit goes through the platform's own members, not through Qt"
#endif
