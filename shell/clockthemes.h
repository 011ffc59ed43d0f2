#pragma once
// The clock themes offered on the Theme page.
#include "cstring.h"

#include <vector>

struct ClockThemeFace
{
    CString title;  // what the list shows: the file name without folder and extension
    CString path;   // what g_strClockTheme takes
};

// Every clock face under folder, in the order of the folder walk. A face is any file whose title
// has no "_"; the others are a face's companions (its "_h", "_m", "_s", "_dot" and "_highlights").
std::vector<ClockThemeFace> FindClockThemes(const CString& folder);
