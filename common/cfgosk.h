#pragma once
// The On-Screen Keyboard options page: places on the ring, sense edge, key size and start angle.
// The ring itself uses the copies that reading "Config.xml" makes (g_nEdgeCount, the key table).
// The settings program's page edits only the sense edge and the key size.
#include "appframe.h"
#include "settingdefaults.h"

class CCFGOSK : public CPropertyPage
{
public:
    CCFGOSK();

#ifdef KORV_SETTINGS_PROGRAM
    int m_nEdgeCount = 8;  // exchanged with a hidden edit only, never stored
#else
    int m_nEdgeCount = kFirstStartEdgeCount;  // places on the ring, the last two NEXT and MAIN
#endif
    int m_bDisplaySenseEdge = 0;
    CSliderCtrl m_sliderKeySize;  // 2..4: key size in steps of 16 pixels
    int m_nKeySize = kFirstStartKeySize;  // key diameter in pixels: 32, 48 or 64 on the page
#ifndef KORV_SETTINGS_PROGRAM
    int m_nLayoutStartAngle = kFirstStartStartAngle;  // degrees of the first place; -90 is straight up
#endif

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // Every repaint of the slider writes the key size of its position.
    void OnCustomDrawKeySize(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
