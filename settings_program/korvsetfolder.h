#pragma once
// The settings program's forms of the program-folder helpers: it always works with forward
// slashes and manages the main program's Startup shortcut, never its own.
#include "programfolder.h"

// The cached program folder in its forward-slash form, ending with "/".
CString& GetExeFolder();

// Creates or deletes the Startup shortcut named after exeName that points at targetPath.
BOOL SetAutoStart(BOOL create, CString targetPath, CString exeName);
