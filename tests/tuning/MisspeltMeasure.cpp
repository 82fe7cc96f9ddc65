// A measure named as measures.txt does not name it: this must not compile.
#include "Measures.h"

bool PaintsAhead() { return tuning::On("paint-ahaed"); }
