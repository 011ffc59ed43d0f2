#include "korvsetapp.h"

#include "comapartment.h"
#include "korvsetfolder.h"
#include "text.h"

#include <commctrl.h>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CKorvsetApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CKorvsetApp::CKorvsetApp() { m_eHelpType = afxHTMLHelp; }

BOOL CKorvsetApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    // The settings program shows the main program's help.
    free(const_cast<wchar_t*>(m_pszHelpFilePath));
    m_pszHelpFilePath = _wcsdup(L"Korvane.chm");

    m_pGeneralPage = std::make_unique<CCFGGeneral>();
    m_pSoundsPage = std::make_unique<CCFGSounds>();
    m_pOSKPage = std::make_unique<CCFGOSK>();

    // The General page and the save put the main program's shortcut into the Startup folder,
    // through COM.
    const CComApartment com;
    const std::string path = WideToAnsi((GetExeFolder() + L"\\Config.xml").str());
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(CString(path.c_str()), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        FindClose(search);
        ReadConfig(path);
    }
    return FALSE;
}
