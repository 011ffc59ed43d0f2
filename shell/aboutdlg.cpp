#include "aboutdlg.h"

#include "appstrings.h"
#include "fileversioninfo.h"
#include "korvane_ids.h"
#include "programfolder.h"

#include <commctrl.h>
#include <shellapi.h>

BEGIN_MESSAGE_MAP(CAboutDlg, CFadeDialog)
    ON_NOTIFY(NM_CLICK, IDC_ABOUT_LINK, &CAboutDlg::OnClickWebLink)
    // Enter on the focused link opens it as a click does.
    ON_NOTIFY(NM_RETURN, IDC_ABOUT_LINK, &CAboutDlg::OnClickWebLink)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CFadeDialog(IDD_ABOUTBOX, nullptr)
{
    // The link control's class is registered by the common controls on request only.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
}

BOOL CAboutDlg::OnInitDialog()
{
    CFadeDialog::OnInitDialog();

    const CString path = GetExeFolder(true) + L"/" + AfxGetApp()->m_pszExeName + L".exe";
    CFileVersionInfo version;
    if (!version.Create(path))
        return TRUE;
    const VS_FIXEDFILEINFO& fixed = version.m_fixedInfo;
    wchar_t text[64];
    wsprintfW(text, L"Build: %d.%d.%d.%d", HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
              HIWORD(fixed.dwFileVersionLS), LOWORD(fixed.dwFileVersionLS));
    SetDlgItemText(IDC_ABOUT_BUILD, text);
    wsprintfW(text, L"Korvane, Version %d.%d", HIWORD(fixed.dwProductVersionMS), LOWORD(fixed.dwProductVersionMS));
    SetDlgItemText(IDC_ABOUT_TITLE, text);
    const CString link = L"<a href=\"" + g_strWebSiteUrl + L"\">" + g_strWebSiteUrl + L"</a>";
    SetDlgItemText(IDC_ABOUT_LINK, link);
    return TRUE;
}

void CAboutDlg::OnClickWebLink(NMHDR*, LRESULT* result)
{
    ShellExecuteW(nullptr, L"open", g_strWebSiteUrl, nullptr, nullptr, SW_SHOWNORMAL);
    *result = 0;
}
