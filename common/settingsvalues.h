#pragma once
// Korvane's process-wide settings values and run-time flags, shared by the settings file, the
// option pages, the painter and the ring. The settings program uses none of them.
#include "cstring.h"

extern int g_nTransparent;        // opacity of the window at rest, percent
extern int g_nEdgeCount;          // places on the ring, the last two NEXT and MAIN (a stored 0 reads as 12)
extern int g_nSoundIndex;         // click sound: index among the click sounds (clicksounds.h)
extern bool g_bEnableSounds;      // mirror of CCFGSounds::m_bEnableSounds
extern bool g_bDisplaySenseEdge;  // mirror of CCFGOSK::m_bDisplaySenseEdge

// Copies of the Theme page's fonts: key captions of more than one character, then of one.
extern CString g_strFontName;
extern int g_bFontIsBold;
extern int g_bFontIsItalic;
extern int g_nFontSize;
extern CString g_strCharFontName;
extern int g_bCharFontIsBold;
extern int g_bCharFontIsItalic;
extern int g_nCharFontSize;

extern int g_bIsShowSecondHand;
extern CString g_strBackgroundPicture;  // shown in the centre without a clock and behind the keys
extern CString g_strClockTheme;         // path of the clock face image; empty means no clock

// Run-time flags, never stored: every start has the keyboard turned on and the clock shown.
extern bool g_bKeysActive;       // the key ring is shown instead of the clock
extern bool g_bSavedKeysActive;  // g_bKeysActive as the last centre click left it
extern bool g_bTurnedOn;
extern bool g_bDragging;

// The default pictures in the program folder, backslash form.
CString DefaultBackgroundPicture();
CString DefaultClockTheme();
