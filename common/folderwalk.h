#pragma once
// The walk of a folder that the option pages list files from.
#include "cstring.h"

#include <functional>

// The option pages' folders ("Sound", "Clock") hold their files in a level or two of subfolders.
constexpr int kMaxFolderDepth = 8;

// Calls onFile with the full path of every file under folder, depth first in the order the file
// finder returns the entries, so a subfolder's files come where the subfolder stands. The paths are
// those of the searched folder made absolute in backslash form, a backslash and the file name.
// A folder that cannot be searched gives nothing. Links and junctions to folders are not followed,
// a folder reached twice is walked once, and no walk goes more than kMaxFolderDepth folders down.
void ForEachFileUnder(const CString& folder, const std::function<void(const CString& path)>& onFile);
