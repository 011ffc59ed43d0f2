#pragma once
// The application object. A program defines one static object of a class derived from CWinApp;
// the layer's WinMain constructs nothing, fills the object's handles and names and runs its
// InitInstance. The layer has no application message loop: the program's work (a modal dialog
// or sheet) runs inside InitInstance, and the process ends when InitInstance returns.
#include "cmdtarget.h"

class CWnd;

enum AFX_HELP_TYPE
{
    afxWinHelp = 0,
    afxHTMLHelp = 1,
};

// The program may be restarted by Windows after an update has restarted the machine.
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

// The standard help command.
constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    // Registers with the restart manager as m_dwRestartManagerSupportFlags ask; always TRUE.
    virtual BOOL InitInstance();

    // Shows the help file m_pszHelpFilePath with HTML Help (when m_eHelpType asks for it).
    void OnHelp();

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
    // Name of the executable without its extension; heap text (malloc).
    const wchar_t* m_pszExeName = nullptr;
    // The executable's path with ".chm" (HTML Help) or ".hlp" in place of ".exe"; heap text
    // (malloc), so a program may free it and store its own _wcsdup copy.
    const wchar_t* m_pszHelpFilePath = nullptr;
    AFX_HELP_TYPE m_eHelpType = afxWinHelp;
    DWORD m_dwRestartManagerSupportFlags = 0;

private:
    friend int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);
    void SetCurrentHandles(HINSTANCE instance);
};

// The program's application object, or null outside its lifetime.
CWinApp* AfxGetApp();
