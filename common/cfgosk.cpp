#include "cfgosk.h"

#include "pages_ids.h"

BEGIN_MESSAGE_MAP(CCFGOSK, CPropertyPage)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_SLIDER_KEYSIZE, &CCFGOSK::OnCustomDrawKeySize)
END_MESSAGE_MAP()

CCFGOSK::CCFGOSK() : CPropertyPage(IDD_CFG_OSK) {}

void CCFGOSK::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EDIT_EDGECOUNT, m_nEdgeCount);
    DDV_MinMaxInt(pDX, m_nEdgeCount, 8, 30);
    DDX_Check(pDX, IDC_CHECK_SENSEEDGE, m_bDisplaySenseEdge);
    DDX_Control(pDX, IDC_SLIDER_KEYSIZE, m_sliderKeySize);
#ifndef KORV_SETTINGS_PROGRAM
    DDX_Text(pDX, IDC_EDIT_STARTANGLE, m_nLayoutStartAngle);
    DDV_MinMaxInt(pDX, m_nLayoutStartAngle, -360, 360);
#endif
}

BOOL CCFGOSK::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_sliderKeySize.SetPageSize(1);
    m_sliderKeySize.SetLineSize(1);
    m_sliderKeySize.SetRange(2, 4, FALSE);
    // A size between the steps shows at the step below; the first repaint writes that step back.
    m_sliderKeySize.SetPos(m_nKeySize / 16);
    return TRUE;
}

void CCFGOSK::OnCustomDrawKeySize(NMHDR*, LRESULT* result)
{
    m_nKeySize = m_sliderKeySize.GetPos() * 16;
    *result = 0;
}
