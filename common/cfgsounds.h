#pragma once
// The Sounds options page: the key click on or off and the choice of click sound.
//
// Still to come with the page's dialog (template 142): the base class CPropertyPage, the data
// exchange and the handlers.
#include "cstring.h"

class CCFGSounds
{
public:
    CString m_strSoundPath;  // the file last chosen with the (hidden) browse button
    int m_bEnableSounds = 0;
    int m_nSoundIndex = 0;   // the settings program's home of the index; Korvane keeps g_nSoundIndex
};
