#pragma once
// The program folder and the Startup shortcut as the pages use them. Each program hands down its
// own forms: the ones here serve a program that manages its own shortcut (Korvane); the settings
// program, which manages Korvane's, defines them with its folder helpers instead.
#include "cstring.h"

// The program folder in its forward-slash form, ending with "/".
CString PagesProgramFolder();

// Creates or deletes Korvane's Startup shortcut; failures are not reported.
void PagesSetAutoStart(bool create);
