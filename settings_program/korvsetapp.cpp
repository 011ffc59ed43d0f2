#include "korvsetapp.h"

#include "comapartment.h"
#include "korvsetfolder.h"
#include "optionssheet.h"
#include "pathentry.h"
#include "treepropsheet.h"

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

    // The settings program shows the main program's help, beside it: a bare name would be looked
    // for in the current folder, which is not the program's when started from elsewhere.
    free(const_cast<wchar_t*>(m_pszHelpFilePath));
    m_pszHelpFilePath = _wcsdup(GetExeFolder() + L"Korvane.chm");

    m_pGeneralPage = std::make_unique<CCFGGeneral>();
    m_pSoundsPage = std::make_unique<CCFGSounds>();
    m_pOSKPage = std::make_unique<CCFGOSK>();

    // The General page and the save put the main program's shortcut into the Startup folder,
    // through COM.
    const CComApartment com;
    {
        TreePropSheet::CTreePropSheet sheet(L"Preferences", 150);
        SetUpOptionsSheet(sheet, {m_pGeneralPage.get(), m_pSoundsPage.get(), m_pOSKPage.get()});
        m_pMainWnd = &sheet;

        const CString settingsFile = GetExeFolder() + L"\\Config.xml";
        const std::wstring& path = settingsFile.str();
        if (PathEntryExists(settingsFile))
            ReadConfig(path);

        if (sheet.DoModal() == IDOK)
            WriteConfig(path);
        m_pMainWnd = nullptr;
    }

    // The pages go before the process's other objects do, while everything they use still exists.
    m_pGeneralPage.reset();
    m_pSoundsPage.reset();
    m_pOSKPage.reset();
    return FALSE;
}
