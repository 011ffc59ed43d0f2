#pragma once
// The On-Screen Keyboard options page: places on the ring, sense edge, key size and start angle.
// The ring itself uses the copies that reading "Config.xml" makes (g_nEdgeCount, the key table).
// The settings program's page edits only the sense edge and the key size.
//
// Still to come with the page's dialog (template 144): the base class CPropertyPage, the slider
// control m_sliderKeySize (1000, after m_bDisplaySenseEdge), the data exchange and the handlers.
class CCFGOSK
{
public:
#ifdef KORV_SETTINGS_PROGRAM
    int m_nEdgeCount = 8;  // exchanged with a hidden edit only, never stored
    int m_bDisplaySenseEdge = 0;
    int m_nKeySize = 32;
#else
    int m_nEdgeCount = 12;          // places on the ring, the last two NEXT and MAIN
    int m_bDisplaySenseEdge = 0;
    int m_nKeySize = 48;            // key diameter in pixels: 32, 48 or 64 on the page
    int m_nLayoutStartAngle = -90;  // degrees of the first place; -90 is straight up
#endif
};
