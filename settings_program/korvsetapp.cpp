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

namespace
{
// The system's words for an error code, on one line. Wine has none for a read-only file, which the
// save reports itself.
CString SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    CString message = length ? CString(text) : CString();
    LocalFree(text);
    message.Trim();
    if (message.IsEmpty() && error == ERROR_FILE_READ_ONLY)
        message = L"The file is read-only.";
    else if (message.IsEmpty())
        message.Format(L"Error %lu.", error);
    return message;
}
}  // namespace

bool CKorvsetApp::ReadOrRetry(const std::wstring& path, const CString& shownPath)
{
    for (;;)
    {
        const DWORD error = ReadConfig(path);
        if (error == ERROR_SUCCESS)
            return true;
        const CString text = L"Korvset cannot read the settings file\n\n" + shownPath + L"\n\n" + SystemMessage(error) +
                             L"\n\nIt is left as it is. Retry once the program that holds it has let go of it.";
        if (MessageBoxW(nullptr, text, m_pszExeName, MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY)
            return false;
    }
}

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

        const CString settingsFile = GetExeFolder() + L"Config.xml";
        const std::wstring& path = settingsFile.str();
        CString shownPath = settingsFile;
        shownPath.Replace(L'/', L'\\');

        // OK saves; a save that fails is told and keeps the sheet open, with all the user set.
        sheet.SetApplyHandler([this, &path, &shownPath, &sheet] {
            const DWORD error = WriteConfig(path);
            if (error == ERROR_SUCCESS)
                return true;
            const CString text = L"Korvset could not save the settings to\n\n" + shownPath + L"\n\n" +
                                 SystemMessage(error) + L"\n\nThe file is left as it was.";
            MessageBoxW(sheet.m_hWnd, text, m_pszExeName, MB_OK | MB_ICONWARNING);
            return false;
        });
        if (!PathEntryExists(settingsFile) || ReadOrRetry(path, shownPath))
            sheet.DoModal();
        m_pMainWnd = nullptr;
    }

    // The pages go before the process's other objects do, while everything they use still exists.
    m_pGeneralPage.reset();
    m_pSoundsPage.reset();
    m_pOSKPage.reset();
    return FALSE;
}
