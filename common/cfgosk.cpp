#include "cfgosk.h"

#include "pages_ids.h"
#include "settingranges.h"

namespace {

// A number the page refuses never reaches the member: the last accepted one stays, and is what a
// Cancel that follows saves.
void ExchangeNumberInRange(CDataExchange* pDX, int id, int& member, SettingRange range)
{
    int value = member;
    DDX_Text(pDX, id, value);
    DDV_MinMaxInt(pDX, value, range.min, range.max);
    member = value;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCFGOSK, CPropertyPage)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_SLIDER_KEYSIZE, &CCFGOSK::OnCustomDrawKeySize)
END_MESSAGE_MAP()

CCFGOSK::CCFGOSK() : CPropertyPage(IDD_CFG_OSK) {}

void CCFGOSK::DoDataExchange(CDataExchange* pDX)
{
    ExchangeNumberInRange(pDX, IDC_EDIT_EDGECOUNT, m_nEdgeCount, kEdgeCountRange);
    DDX_Check(pDX, IDC_CHECK_SENSEEDGE, m_bDisplaySenseEdge);
    DDX_Control(pDX, IDC_SLIDER_KEYSIZE, m_sliderKeySize);
#ifndef KORV_SETTINGS_PROGRAM
    ExchangeNumberInRange(pDX, IDC_EDIT_STARTANGLE, m_nLayoutStartAngle, kStartAngleRange);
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
