#include "typingtarget.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

constexpr const wchar_t* kShellClasses[] = {
    L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd",  // the taskbars
    L"NotifyIconOverflowWindow",                  // the notification area's hidden icons
    L"Progman", L"WorkerW",                       // the desktop
};

bool IsShellWindow(HWND window)
{
    // The desktop window itself is in front when nothing else is.
    if (window == GetDesktopWindow())
        return true;
    wchar_t className[64];
    if (!GetClassNameW(window, className, static_cast<int>(std::size(className))))
        return false;
    return std::any_of(std::begin(kShellClasses), std::end(kShellClasses),
                       [&](const wchar_t* shellClass) { return !wcscmp(className, shellClass); });
}

}  // namespace

void CTypingTarget::Notice(HWND foreground)
{
    DWORD process = 0;
    if (foreground && GetWindowThreadProcessId(foreground, &process) && process != m_ownProcess &&
        !IsShellWindow(foreground))
        m_hWindow = foreground;
}

void CTypingTarget::TakeForeground() const
{
    if (m_hWindow && IsWindow(m_hWindow) && GetForegroundWindow() != m_hWindow)
        SetForegroundWindow(m_hWindow);
}
