#pragma once
// The click sounds: the files under the program's "Sound" folder that the player takes, loaded once
// per process in the order of the folder walk. A file the player refuses (a desktop.ini, an MP3, a
// WAV it cannot stream) is left out, so that sound k of the list is the player's sound k and a
// stored sound index names the same file in the next run.
#include "cstring.h"

#include <vector>

class CWaveBox;

// Loads every file under folder into the player, depth first in the finder's order, and returns
// the titles (file names without folder and extension) of those it took, in the player's order.
std::vector<CString> AddSoundFiles(const CString& folder, CWaveBox& player);

// The titles of the process's click sounds; the first call loads the program's "Sound" folder into
// the process's player, later calls load nothing.
const std::vector<CString>& ClickSounds();
