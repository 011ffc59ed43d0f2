#include "wnd.h"

#include "dataexchange.h"
#include "font.h"
#include "winapp.h"

#include <unordered_map>

namespace {

// The objects of the windows attached on this thread, which receives their messages. (A window
// property would cost a round trip to the window server under Wine on every message.)
thread_local std::unordered_map<HWND, CWnd*> t_attached;

thread_local CWnd* t_pendingOwner = nullptr;

}  // namespace

CWnd::~CWnd()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

BOOL CWnd::ShowWindow(int showCommand) { return ::ShowWindow(m_hWnd, showCommand); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleBits(GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleBits(GWL_EXSTYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleBits(int which, DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(m_hWnd, which));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    SetWindowLongW(m_hWnd, which, static_cast<LONG>(changed));
    if (flags)
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

void CWnd::SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }

HMENU CWnd::GetSystemMenu(BOOL revert) const { return ::GetSystemMenu(m_hWnd, revert); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL,
                                                  reinterpret_cast<LPARAM>(icon)));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback)
{
    return ::SetTimer(m_hWnd, id, elapse, callback);
}

void CWnd::SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text); }

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*font)), redraw);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    const HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    if (!control)
        return FALSE;
    Attach(control);
    return TRUE;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try
    {
        DoDataExchange(&exchange);
    }
    catch (const CDataExchange::Failure&)
    {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DispatchMessageMap(message, wParam, lParam, result))
        return result;
    // A command the window does not handle is the application's (help, for one).
    if (message == WM_COMMAND)
        if (CWinApp* app = AfxGetApp(); app && app->DispatchMessageMap(message, wParam, lParam, result))
            return result;
    if (message == WM_HELP && OnHelpInfo())
        return TRUE;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnHelpInfo()
{
    // Controls and pages leave F1 to the system, which hands it up to their top-level window.
    if (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_CHILD)
        return FALSE;
    // With a modifier held, F1 means something else (Shift+F1 asks for help on one item).
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return FALSE;
    const CWinApp* app = AfxGetApp();
    const CWnd* mainWindow = app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd ? app->m_pMainWnd : this;
    ::SendMessageW(mainWindow->m_hWnd, WM_COMMAND, ID_HELP, 0);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

void CWnd::Attach(HWND hwnd)
{
    m_hWnd = hwnd;
    t_attached[hwnd] = this;
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcThunk)));
}

void CWnd::Detach()
{
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    t_attached.erase(m_hWnd);
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
}

LRESULT CALLBACK CWnd::WindowProcThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto attached = t_attached.find(hwnd);
    if (attached == t_attached.end())
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    CWnd* wnd = attached->second;
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        wnd->Detach();
    return result;
}

CWnd::CreationHook::CreationHook(CWnd& owner)
{
    t_pendingOwner = &owner;
    m_hook = SetWindowsHookExW(WH_CBT, &Filter, nullptr, GetCurrentThreadId());
}

CWnd::CreationHook::~CreationHook()
{
    t_pendingOwner = nullptr;
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK CWnd::CreationHook::Filter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_pendingOwner)
    {
        const HWND hwnd = reinterpret_cast<HWND>(wParam);
        // The input-method window that the system may create for the thread is not ours.
        if (!(GetClassLongPtrW(hwnd, GCL_STYLE) & CS_IME))
        {
            t_pendingOwner->Attach(hwnd);
            t_pendingOwner = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
