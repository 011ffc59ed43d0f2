#pragma once
// The ring as the default settings lay it out, on a fresh key table: level "03", 12 places of 48
// pixels from straight up around (180, 180) of a 360 x 360 window, captions in Tahoma.
#include "keytable.h"
#include "ringgeometry.h"
#include "settingsvalues.h"

inline CKeyTable& LayOutDefaultRing()
{
    CKeyTable& table = *GetKeyTable();
    table = CKeyTable();
    g_nEdgeCount = 12;
    table.m_fKeySize = 48;
    table.m_fLayoutStartAngle = -90;
    ComputeRingGeometry();
    BuildRingSlots();
    g_strFontName = g_strCharFontName = L"Tahoma";
    g_nFontSize = 12;
    g_nCharFontSize = 14;
    g_bDisplaySenseEdge = false;
    return table;
}
