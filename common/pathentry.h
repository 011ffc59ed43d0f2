#pragma once
// Whether a file or folder is there, as both programs ask it of their files.
#include "cstring.h"

// Whether a file-system search for path finds an entry; the search is closed at once.
bool PathEntryExists(const CString& path);
