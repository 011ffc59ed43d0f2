#include "trayicon.h"

#include "text.h"

#include <algorithm>
#include <map>
#include <memory>

decltype(&::Shell_NotifyIconW) g_pfnShellNotifyIcon = &::Shell_NotifyIconW;

namespace {

UINT g_nNextTrayIconId = 1;
// Exists only while some icon does.
std::unique_ptr<std::map<UINT, CTrayIcon*>> g_trayIconMap;
HWND g_hTrayIconWnd = nullptr;
const UINT g_uTaskbarCreatedMsg = RegisterWindowMessageW(L"TaskbarCreated");

constexpr wchar_t kWindowClass[] = L"TRAY_ICON_MESSAGE_PROCESSOR_WND_CLASS";
// The tooltip of the record's first version: 63 units and the terminator.
constexpr size_t kTooltipUnits = 63;

HICON ShownIcon(HICON icon) { return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION); }

}  // namespace

HWND GetTrayIconWindow()
{
    if (g_hTrayIconWnd)
        return g_hTrayIconWnd;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TrayIconWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_WINLOGO);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    // Nothing is cached on failure, so the next request tries again.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    // A top-level window, never shown: unlike a message-only window it hears "TaskbarCreated".
    g_hTrayIconWnd = CreateWindowExW(0, kWindowClass, L"TRAY_ICON_MESSAGE_PROCESSOR_WND", WS_POPUP, 0, 0, 0, 0,
                                     nullptr, nullptr, instance, nullptr);
    // Run with administrator rights, the process hears the shell's broadcast only through its
    // message filter; without it the icon would not come back after the shell restarts.
    if (g_hTrayIconWnd)
        ChangeWindowMessageFilterEx(g_hTrayIconWnd, g_uTaskbarCreatedMsg, MSGFLT_ALLOW, nullptr);
    return g_hTrayIconWnd;
}

LRESULT CALLBACK TrayIconWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CTrayIcon::kCallbackMessage)
    {
        if (g_trayIconMap)
        {
            const auto found = g_trayIconMap->find(static_cast<UINT>(wParam));
            if (found != g_trayIconMap->end())
                found->second->OnMessage(static_cast<UINT>(lParam));
        }
        return 0;
    }
    if (message == g_uTaskbarCreatedMsg && g_trayIconMap)
        for (const auto& [id, icon] : *g_trayIconMap)
            if (icon->m_bVisible)
                icon->AddIcon();
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

CTrayIcon::CTrayIcon() : m_nId(g_nNextTrayIconId++)
{
    if (!g_trayIconMap)
        g_trayIconMap = std::make_unique<std::map<UINT, CTrayIcon*>>();
    (*g_trayIconMap)[m_nId] = this;
}

CTrayIcon::~CTrayIcon()
{
    if (m_bVisible)
    {
        m_bVisible = false;
        RemoveIcon();
    }
    g_trayIconMap->erase(m_nId);
    if (g_trayIconMap->empty())
        g_trayIconMap.reset();
}

void CTrayIcon::SetName(const char* name)
{
    m_strName = name;
    if (m_bVisible)
    {
        NOTIFYICONDATAW record = Record(NIF_TIP);
        CopyTooltip(record);
        g_pfnShellNotifyIcon(NIM_MODIFY, &record);
    }
}

bool CTrayIcon::SetVisible(bool visible)
{
    if (visible == m_bVisible)
        return true;
    m_bVisible = visible;
    return visible ? AddIcon() : RemoveIcon();
}

void CTrayIcon::SetIcon(HICON icon, bool destroyPrevious)
{
    if (icon == m_hIcon)
        return;
    if (destroyPrevious && m_hIcon)
        DestroyIcon(m_hIcon);
    m_hIcon = icon;
    if (m_bVisible)
    {
        NOTIFYICONDATAW record = Record(NIF_ICON);
        record.hIcon = ShownIcon(m_hIcon);
        g_pfnShellNotifyIcon(NIM_MODIFY, &record);
    }
}

void CTrayIcon::OnMessage(UINT mouseMessage)
{
    if (m_pfnCallback)
        m_pfnCallback(this, mouseMessage);
}

bool CTrayIcon::AddIcon()
{
    NOTIFYICONDATAW record = Record(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    record.uCallbackMessage = kCallbackMessage;
    record.hIcon = ShownIcon(m_hIcon);
    CopyTooltip(record);
    return g_pfnShellNotifyIcon(NIM_ADD, &record) != FALSE;
}

bool CTrayIcon::RemoveIcon()
{
    NOTIFYICONDATAW record = Record(0);
    return g_pfnShellNotifyIcon(NIM_DELETE, &record) != FALSE;
}

NOTIFYICONDATAW CTrayIcon::Record(UINT flags) const
{
    // The first version of the record: no notification version is asked for, so the shell sends
    // the id in wParam and the mouse message in lParam.
    NOTIFYICONDATAW record{};
    record.cbSize = NOTIFYICONDATAW_V1_SIZE;
    record.hWnd = GetTrayIconWindow();
    record.uID = m_nId;
    record.uFlags = flags;
    return record;
}

void CTrayIcon::CopyTooltip(NOTIFYICONDATAW& record) const
{
    const std::wstring tooltip = Utf8ToWide(m_strName);
    const size_t units = std::min(tooltip.size(), kTooltipUnits);
    std::copy_n(tooltip.begin(), units, record.szTip);
    record.szTip[units] = L'\0';
}
