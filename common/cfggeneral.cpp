#include "cfggeneral.h"

#include "pagefolder.h"
#include "pages_ids.h"
#ifndef KORV_SETTINGS_PROGRAM
#include "settingsvalues.h"
#endif

namespace {

// Korvane's window follows its opacity while the page is open; the settings program only keeps it.
int& Opacity([[maybe_unused]] CCFGGeneral& page)
{
#ifdef KORV_SETTINGS_PROGRAM
    return page.m_nTransparent;
#else
    return g_nTransparent;
#endif
}

}  // namespace

BEGIN_MESSAGE_MAP(CCFGGeneral, CPropertyPage)
    ON_BN_CLICKED(IDC_CHECK_AUTOSTART, &CCFGGeneral::OnClickAutoStart)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_TRANSPARENT, &CCFGGeneral::OnReleasedCaptureTransparent)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_SLIDER_TRANSPARENT, &CCFGGeneral::OnCustomDrawTransparent)
END_MESSAGE_MAP()

CCFGGeneral::CCFGGeneral() : CPropertyPage(IDD_CFG_GENERAL) {}

void CCFGGeneral::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_CHECK_AUTOSTART, m_bAutoStart);
    DDX_Check(pDX, IDC_CHECK_TRAYICON, m_bTrayIcon);
    DDX_Control(pDX, IDC_SLIDER_TRANSPARENT, m_sliderTransparent);
}

BOOL CCFGGeneral::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_sliderTransparent.SetPageSize(1);
    m_sliderTransparent.SetLineSize(1);
    m_sliderTransparent.SetRange(1, 10, FALSE);
    // A value between the steps shows at the step below; the first repaint writes that step back.
    m_sliderTransparent.SetPos(Opacity(*this) / 10);
    return TRUE;
}

void CCFGGeneral::OnClickAutoStart()
{
    m_bAutoStart = !m_bAutoStart;
    PagesSetAutoStart(m_bAutoStart != 0);
}

void CCFGGeneral::OnReleasedCaptureTransparent(NMHDR*, LRESULT* result) { *result = 0; }

void CCFGGeneral::OnCustomDrawTransparent(NMHDR*, LRESULT* result)
{
    int& opacity = Opacity(*this);
    opacity = m_sliderTransparent.GetPos() * 10;
    CString percent;
    percent.Format(L"%d%%", opacity);
    SetDlgItemText(IDC_EDIT_TRANSPARENT, percent);
    *result = 0;
}
