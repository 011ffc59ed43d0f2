#pragma once
// The program folder and the Startup shortcut as each program's pages use them: Korvane manages
// its own shortcut, the settings program Korvane's.
#include "cstring.h"

// The program folder in its forward-slash form, ending with "/".
CString PagesProgramFolder();

// Creates or deletes Korvane's Startup shortcut; failures are not reported.
void PagesSetAutoStart(bool create);
