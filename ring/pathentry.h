#pragma once
// File-system helper of the ring window.
#include "cstring.h"

// Whether a file-system search for path finds an entry; the search is closed at once.
bool PathEntryExists(const CString& path);
