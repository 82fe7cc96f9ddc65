// Window code that reaches Win32 past the platform, for the layer check of
// the Windows build to refuse: a Win32 header, a Win32 function.
#include <windows.h>

#include "Unit2.h"

void ReachWin32(TForm2&) { MessageBoxW(nullptr, L"", L"", MB_OK); }
