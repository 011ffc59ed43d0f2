#pragma once
// The On-Screen Keyboard options page: places on the ring, sense edge, key size and start angle.
// The ring itself uses the copies that reading "Config.xml" makes (g_nEdgeCount, the key table).
//
// Still to come with the page's dialog (template 144): the base class CPropertyPage, the slider
// control m_sliderKeySize (1000, after m_bDisplaySenseEdge), the data exchange and the handlers.
class CCFGOSK
{
public:
    int m_nEdgeCount = 12;          // places on the ring, the last two NEXT and MAIN
    int m_bDisplaySenseEdge = 0;
    int m_nKeySize = 48;            // key diameter in pixels: 32, 48 or 64 on the page
    int m_nLayoutStartAngle = -90;  // degrees of the first place; -90 is straight up
};
