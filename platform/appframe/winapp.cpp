#include "winapp.h"

#include "wnd.h"

#include <htmlhelp.h>
#include <cstdlib>
#include <string>

namespace {

CWinApp* g_app = nullptr;

std::wstring ModulePath(HINSTANCE instance)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(instance, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
        {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp()
{
    free(const_cast<wchar_t*>(m_pszExeName));
    free(const_cast<wchar_t*>(m_pszHelpFilePath));
    g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

void CWinApp::SetCurrentHandles(HINSTANCE instance)
{
    m_hInstance = instance;
    const std::wstring path = ModulePath(instance);
    const size_t nameStart = path.find_last_of(L"\\/") + 1;   // npos + 1 is 0
    size_t extension = path.rfind(L'.');
    if (extension == std::wstring::npos || extension < nameStart)
        extension = path.size();
    m_pszExeName = _wcsdup(path.substr(nameStart, extension - nameStart).c_str());
    const wchar_t* helpExtension = m_eHelpType == afxHTMLHelp ? L".chm" : L".hlp";
    m_pszHelpFilePath = _wcsdup((path.substr(0, extension) + helpExtension).c_str());
}

BOOL CWinApp::InitInstance()
{
    // The program has no command line of its own to be restarted with.
    if (m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART)
        RegisterApplicationRestart(nullptr, 0);
    return TRUE;
}

void CWinApp::OnHelp()
{
    // WinHelp files have no viewer on current Windows; only HTML Help is opened.
    if (m_eHelpType != afxHTMLHelp || !m_pszHelpFilePath)
        return;
    HtmlHelpW(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, HH_DISPLAY_TOPIC, 0);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->SetCurrentHandles(instance);
    app->InitInstance();
    return 0;
}
