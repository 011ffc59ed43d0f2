#pragma once
// GDI+ for the whole process: started once, shut down once.
#include <windows.h>

// The token of the running GDI+; null while this program has not started it.
extern ULONG_PTR* g_pGdiplusToken;

// Starts GDI+ unless it runs already; a failed start leaves it stopped.
void StartGdiplus();
// Shuts GDI+ down when this program started it; otherwise does nothing.
void StopGdiplus();
