#include "settingsvalues.h"
#include "programfolder.h"
#include "settingdefaults.h"

int g_nTransparent = kFirstStartTransparent;
int g_nEdgeCount = kFirstStartEdgeCount;
int g_nSoundIndex = 0;
bool g_bEnableSounds = false;
bool g_bDisplaySenseEdge = false;

CString g_strFontName;
int g_bFontIsBold = 0;
int g_bFontIsItalic = 0;
int g_nFontSize = 0;
CString g_strCharFontName;
int g_bCharFontIsBold = 0;
int g_bCharFontIsItalic = 0;
int g_nCharFontSize = 0;

int g_bIsShowSecondHand = 0;
CString g_strBackgroundPicture;
CString g_strClockTheme;

bool g_bKeysActive = false;
bool g_bSavedKeysActive = false;
bool g_bTurnedOn = false;
bool g_bDragging = false;

CString DefaultBackgroundPicture()
{
    return GetExeFolder(false) + L"Background\\KorvLogo.png";
}

CString DefaultClockTheme()
{
    return GetExeFolder(false) + L"Clock\\trad.png";
}
