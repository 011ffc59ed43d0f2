#pragma once
// The program's own folder and its shortcut in the user's Startup folder.
#include "cstring.h"

// Full path of the running executable.
CString ExecutablePath();

// Folder of the running executable with its trailing separator; filled on first use.
extern CString g_strExeFolder;

// Converts the cached folder in place to the form asked for and returns the cache itself, so a
// caller that keeps the text copies it.
CString& GetExeFolder(bool forwardSlashes);

// Creates (or overwrites) the Startup shortcut to the running executable; FALSE deletes it.
// COM must be initialised on the calling thread.
BOOL SetAutoStart(BOOL create);

// The shortcut "<title of exeName up to its first '.'>.lnk" in the Startup folder: created
// pointing at targetPath, or deleted when create is FALSE.
BOOL WriteStartupShortcut(BOOL create, const CString& targetPath, const CString& exeName,
                          const CString& workingFolder);
