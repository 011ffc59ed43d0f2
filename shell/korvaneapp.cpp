#include "korvaneapp.h"

#include "appstrings.h"
#include "clicksounds.h"
#include "comapartment.h"
#include "gdiplussession.h"
#include "instancelimit.h"
#include "korvanedlg.h"
#include "text.h"
#include "winsparkle.h"

#include <commctrl.h>

CKorvaneApp theApp;

BEGIN_MESSAGE_MAP(CKorvaneApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CKorvaneApp::CKorvaneApp()
{
    m_eHelpType = afxHTMLHelp;
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

CKorvaneApp::~CKorvaneApp() { win_sparkle_cleanup(); }

BOOL CKorvaneApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    FillAppStrings();

    const std::string feedUrl = WideToUtf8((g_strWebSiteUrl + L"/files/krvupdate.xml").str());
    win_sparkle_set_appcast_url(feedUrl.c_str());
    win_sparkle_init();

    // Another instance runs: end quietly, without a window, and leave that one alone.
    CInstanceLimit instanceLimit;
    if (instanceLimit.TryAcquire() != 0)
        return FALSE;

    CWinApp::InitInstance();
    // Loaded before the window, so the first key that fires clicks with the stored sound.
    ClickSounds();
    // Saving the settings may put the shortcut into the Startup folder, through COM; the last
    // save is the main window's destructor.
    const CComApartment com;
    StartGdiplus();
    {
        CKorvaneDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        StopGdiplus();
    }   // the main window's destructor saves the settings while the slot is still held
    return FALSE;
}
