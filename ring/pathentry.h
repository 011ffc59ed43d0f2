#pragma once
// File-system helpers of the ring window.
#include "cstring.h"

#include <string>

// Whether a file-system search for path finds an entry; the search is closed at once.
bool PathEntryExists(const CString& path);

// The path as narrow text in the system's ANSI code page, the form the file readers take.
std::string AnsiPath(const CString& path);
